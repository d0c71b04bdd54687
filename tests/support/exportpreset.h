// A simulated tracker whose every exported family holds a value away from
// its factory setting, and the requests an export makes, in order. Shared by
// the batch core and GUI tests (the golden file tests/data/export_golden.txt
// is the export of exactly this tracker).
#pragma once

#include "trackersim.h"

#include <string>
#include <vector>

namespace exportpreset {

inline constexpr int kAlarmCodes[] = {2, 17, 22, 25, 31, 33, 34};
// A model that takes the server settings; "R7-ZN" and "R8-ZN" do not.
constexpr char kServerModel[] = "R9-ZN-V2.0.1";

// Every exported family away from its factory value; the headers are long
// so that the file runs well past a kilobyte.
inline void presetNonDefaults(TrackerSim &sim)
{
    sim.SetValue("B00", "1", "1,tracker.example.org,5050");
    sim.SetValue("B01", "", "iot.apn,vornuser,pa55word");
    sim.SetValue("B02", "", "UDP");
    sim.SetValue("B03", "", "30,300");
    sim.SetValue("S02", "", "VT0000004711");
    sim.SetValue("B14", "", "8");
    sim.SetValue("B71", "", "2");
    sim.SetValue("B70", "", "1,0,1");
    sim.SetValue("B29", "", "30,70");
    sim.SetValue("B10", "", "654321");
    sim.SetValue("B74", "", "1");
    sim.SetValue("B73", "", "45");
    sim.SetValue("B72", "", "2,1");
    sim.SetValue("B75", "", "5550100");
    sim.SetValue("B32", "", "70,50,1");
    sim.SetValue("B11", "", "5550101,5550102,5550103");
    sim.SetValue("B31", "1", "1,0,1,1");
    sim.SetValue("B31", "2", "2,1,1,0");
    sim.SetValue("B31", "3", "3,0,0,1");
    sim.SetValue("B36", "", "1,15,25,1,60,7");
    sim.SetValue("B35", "", "1,50,12,22,3,35,6");
    sim.SetValue("B76", "", "1,07:30,19:45,1,22:00,23:30,12345,40,15");
    for (int code : kAlarmCodes) {
        const std::string c = std::to_string(code);
        sim.SetValue("B26", c, c + ",Alarm " + c + " from Anna, please call back at once - tracker in the garden");
        sim.SetValue("B23", c, c + ",1011,110,001");
    }
    sim.SetValue("B19", "1", "1,3,200,52.520008,13.404954");
    sim.SetValue("B19", "2", "2,2,150,48.137154,11.576124");
    sim.SetValue("B19", "3", "3,1,1000,-33.868820,151.209290");
}

inline std::vector<std::string> expectedRequests(bool serverModel)
{
    std::vector<std::string> r = {"#C02"};
    if (serverModel)
        r.insert(r.end(), {"#C04,S02", "#C04,B00,1", "#C04,B02", "#C04,B01", "#C04,B03"});
    else
        r.insert(r.end(), {"#C04,B01", "#C04,B03"});
    for (const char *c : {"B14", "B71", "B70", "B29", "B10", "B74", "B73", "B72", "B75", "B32", "B11"})
        r.push_back(std::string("#C04,") + c);
    for (int i = 1; i <= 3; ++i)
        r.push_back("#C04,B31," + std::to_string(i));
    for (const char *c : {"B36", "B35", "B76"})
        r.push_back(std::string("#C04,") + c);
    for (int code : kAlarmCodes)
        r.push_back("#C04,B26," + std::to_string(code));
    for (int i = 1; i <= 4; ++i)
        r.push_back("#C04,B19," + std::to_string(i));
    for (int code : kAlarmCodes)
        r.push_back("#C04,B23," + std::to_string(code));
    return r;
}

}  // namespace exportpreset
