// The page logics the export drives when no window owns them (vornctl,
// tests).
#include "batch.h"

#include "alarmlogic.h"
#include "geofencelogic.h"
#include "gprsparalogic.h"
#include "motionparalogic.h"
#include "phonecalllogic.h"
#include "smsheaderlogic.h"
#include "sysparalogic.h"

namespace {
// The function returned holds only the raw pointer, so the page object must outlive every list
// built from it. A null page gives an empty function, which marks the page as absent.
std::function<int(char *, int)> contribution(CPageLogic *logic)
{
    if (!logic)
        return {};
    return [logic](char *buf, int cap) { return logic->ExportSettings(buf, cap); };
}
}  // namespace

std::vector<ExportPage> ExportPageList(CGPRSParaLogic *gprs, CSysParaLogic *sys, CPhoneCallLogic *phone,
                                       CMotionParaLogic *motion, CSMSHeaderLogic *header, CGeoFenceLogic *fence,
                                       CAlarmLogic *alarm)
{
    // Absent pages go in as empty functions so that the others keep their positions, in the same
    // page order ReadBack uses for its shares; they are dropped only afterwards.
    const std::vector<ExportPage> all =
        ExportPageList({contribution(gprs), contribution(sys), contribution(phone), contribution(motion),
                        contribution(header), contribution(fence), contribution(alarm)});
    std::vector<ExportPage> pages;
    for (const ExportPage &p : all)
        if (p.contribute)
            pages.push_back(p);
    return pages;
}

CBatchPages::CBatchPages(CProtocol &proto, IPageFeedback &fb)
    : m_gprs(std::make_unique<CGPRSParaLogic>(proto, fb)), m_sys(std::make_unique<CSysParaLogic>(proto, fb)),
      m_phone(std::make_unique<CPhoneCallLogic>(proto, fb)), m_motion(std::make_unique<CMotionParaLogic>(proto, fb)),
      m_header(std::make_unique<CSMSHeaderLogic>(proto, fb)), m_fence(std::make_unique<CGeoFenceLogic>(proto, fb)),
      m_alarm(std::make_unique<CAlarmLogic>(proto, fb))
{}

// Defaulted here, where the includes make the page classes complete, as unique_ptr needs to delete
// them.
CBatchPages::~CBatchPages() = default;

// The entries point into this object's pages, so use the list only while this object lives.
std::vector<ExportPage> CBatchPages::Pages()
{
    return ExportPageList(m_gprs.get(), m_sys.get(), m_phone.get(), m_motion.get(), m_header.get(), m_fence.get(),
                          m_alarm.get());
}
