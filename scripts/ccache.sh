# Sourced by the build scripts: compiles through ccache where it is
# installed, keyed on paths relative to the checkout, so a fresh clone in
# another folder (CI) hits what an earlier build cached.
#   source scripts/ccache.sh; cmake ... "${ccache_flags[@]}"
ccache_flags=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
  ccache_flags=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
