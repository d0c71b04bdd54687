// vorn-sim: a simulated tracker on a pseudo-terminal. Prints the device path
// as its first line of output, then serves until SIGINT or SIGTERM.
#include "trackersim.h"

#include <cerrno>
#include <csignal>
#include <pthread.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void usage(std::FILE *out)
{
    std::fputs("Usage: vorn-sim [options]\n"
               "Simulated tracker on a pseudo-terminal. The first line of output is the\n"
               "device to open; the simulator serves until SIGINT or SIGTERM.\n"
               "\n"
               "  --link PATH           also make PATH a symbolic link to the device\n"
               "  --silent              ignore every request (no answer, no change)\n"
               "  --silent-codes LIST   ignore these request codes (B14,C02,S02,...)\n"
               "  --noise TEXT          send TEXT before every answer (\\r and \\n understood)\n"
               "  --cut-short N         drop the last N bytes of every answer\n"
               "  --trickle BAUD        pace answer bytes as on a line of BAUD (10 bits a byte)\n"
               "  --hang-up-after N     after N answers send half of the next and hang up\n"
               "  --firmware TEXT       firmware version (first five characters: the model)\n"
               "  --imei TEXT, --sn TEXT, --hw TEXT     identity fields\n"
               "  --voltage TEXT, --percent N, --charging TEXT   battery state\n"
               "  --help                show this text\n",
               out);
}

// A count option: digits only, 0 to 10000000; anything else is refused.
bool parseCount(const char *text, int &out)
{
    // At most eight digits keep v at or below 99999999, which fits even a 32-bit long, so the loop
    // below cannot overflow.
    if (!text || !*text || std::strlen(text) > 8)
        return false;
    long v = 0;
    for (const char *p = text; *p; ++p) {
        if (*p < '0' || *p > '9')
            return false;
        v = v * 10 + (*p - '0');
    }
    // Eight digits can still be too many: "10000001" gets this far and is refused here. out is
    // written only on success.
    if (v > 10000000)
        return false;
    out = int(v);
    return true;
}

// "\r" and "\n" in a command-line text stand for CR and LF.
std::string unescape(const std::string &s)
{
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A backslash at the very end, or before any other character, stays as typed, so \t
        // remains two characters. A doubled backslash gives one, which lets \\r stand for a
        // backslash and the letter r instead of CR.
        if (s[i] == '\\' && i + 1 < s.size()) {
            const char c = s[i + 1];
            if (c == 'r' || c == 'n' || c == '\\') {
                out += c == 'r' ? '\r' : c == 'n' ? '\n' : '\\';
                // Steps onto the escaped character; the loop's own increment then moves past it.
                ++i;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

// Splits at commas without trimming blanks. Empty pieces are skipped and repeats merge in the set:
// "B14,,C02,B14" gives B14 and C02.
std::set<std::string> splitCodes(const std::string &list)
{
    std::set<std::string> codes;
    std::size_t from = 0;
    // The bound includes the end of the text. After "B14," from is 4, equal to the size, where
    // substr still yields an empty piece rather than throwing, and the missing comma ends the
    // loop.
    while (from <= list.size()) {
        const auto comma = list.find(',', from);
        const std::string code = list.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        if (!code.empty())
            codes.insert(code);
        if (comma == std::string::npos)
            break;
        from = comma + 1;
    }
    return codes;
}

}  // namespace

// Exits with 0 after the help text or an ending signal, 2 for a bad command line, and 1 when the
// pseudo-terminal or the link cannot be made.
int main(int argc, char **argv)
{
    SimOptions options;
    std::string link;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // The next argument is only looked at here; i moves past it when needValue takes it.
        // Whatever follows is taken as the value, even if it looks like an option: "--noise
        // --silent" sets the noise to "--silent".
        const char *value = i + 1 < argc ? argv[i + 1] : nullptr;
        auto needValue = [&]() {
            if (!value) {
                std::fprintf(stderr, "vorn-sim: %s needs a value\n", arg.c_str());
                // Leaving from inside the lambda is possible because the simulator is not created
                // until all options are read, so there is nothing to stop yet.
                std::exit(2);
            }
            ++i;
            return std::string(value);
        };
        auto needCount = [&]() {
            int n = 0;
            const std::string v = needValue();
            if (!parseCount(v.c_str(), n)) {
                std::fprintf(stderr, "vorn-sim: %s wants a whole number, not \"%s\"\n", arg.c_str(), v.c_str());
                std::exit(2);
            }
            return n;
        };
        if (arg == "--help" || arg == "-h") {
            usage(stdout);
            return 0;
        } else if (arg == "--link") {
            link = needValue();
        } else if (arg == "--silent") {
            options.silent = true;
        } else if (arg == "--silent-codes") {
            // A repeated option replaces the earlier set; the two lists are not merged.
            options.silentCodes = splitCodes(needValue());
        } else if (arg == "--noise") {
            options.noise = unescape(needValue());
        } else if (arg == "--cut-short") {
            // Zero turns this fault off, as it does for the trickle and hang-up counts: send()
            // acts on each of them only when it is above zero.
            options.cutShort = needCount();
        } else if (arg == "--trickle") {
            // send() turns the rate into a delay per byte: 9600 gives 10000000 / 9600 = 1041
            // microseconds.
            options.trickleBaud = needCount();
        } else if (arg == "--hang-up-after") {
            options.hangUpAfter = needCount();
        } else if (arg == "--firmware") {
            options.firmware = needValue();
        } else if (arg == "--imei") {
            options.imei = needValue();
        } else if (arg == "--sn") {
            options.sn = needValue();
        } else if (arg == "--hw") {
            options.hw = needValue();
        } else if (arg == "--voltage") {
            options.voltage = needValue();
        } else if (arg == "--percent") {
            options.percent = needCount();
        } else if (arg == "--charging") {
            options.charging = needValue();
        } else {
            std::fprintf(stderr, "vorn-sim: unknown option %s\n", arg.c_str());
            usage(stderr);
            return 2;
        }
    }

    // Block the ending signals before any thread starts, so every thread
    // inherits the mask and the main thread alone takes them with sigwait.
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGINT);
    sigaddset(&ending, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &ending, nullptr);

    TrackerSim sim(options);
    if (!sim.Start()) {
        std::fprintf(stderr, "vorn-sim: no pseudo-terminal available\n");
        return 1;
    }
    // The link exists before the path is announced, so a reader of the first
    // line may use either at once.
    if (!link.empty() && !sim.Link(link)) {
        std::fprintf(stderr, "vorn-sim: cannot link %s to %s: %s\n", link.c_str(), sim.DevicePath().c_str(),
                     std::strerror(errno));
        sim.Stop();
        return 1;
    }
    std::printf("%s\n", sim.DevicePath().c_str());
    // Standard output is fully buffered when it is a pipe, and the program waits next. Without the
    // flush a script reading the first line would not see the path until exit.
    std::fflush(stdout);

    int sig = 0;
    // The signals are blocked, so one that arrived during start-up is still pending and ends this
    // wait at once.
    sigwait(&ending, &sig);
    // This runs as ordinary code on the main thread, not in a signal handler, so it may take locks
    // and join threads.
    sim.Stop();
    return 0;
}
