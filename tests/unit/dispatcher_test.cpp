#include "app/dispatcher.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

Request command(unsigned id) { return {.kind = RequestKind::MenuCommand, .menuCommand = id}; }
const Request leave{.kind = RequestKind::Leave};
const Request events{.kind = RequestKind::TargetEvents};

std::string label(const Request& request) {
  switch (request.kind) {
    case RequestKind::MenuCommand:
      return "c" + std::to_string(request.menuCommand);
    case RequestKind::Leave:
      return "leave";
    case RequestKind::TargetEvents:
      return "events";
    default:
      return "other";
  }
}

struct DispatchCase {
  const char* name;
  std::vector<Request> fromOutside;  // each handed over with nothing in progress
  // What arrives while the request of that label is carried out, as a sent
  // message or a window event would during a wait; each list is used once.
  std::map<std::string, std::vector<Request>> arrivingDuring;
  // "x" when x begins, "/x" when it ends.
  std::vector<std::string> carriedOut;
};

const DispatchCase dispatchCases[] = {
    {"nothing in progress: carried out at once",
     {command(1), command(2)},
     {},
     {"c1", "/c1", "c2", "/c2"}},
    {"a request that arrives meanwhile waits for the end",
     {command(1)},
     {{"c1", {command(2)}}},
     {"c1", "/c1", "c2", "/c2"}},
    {"waiting requests in the order they came",
     {command(1)},
     {{"c1", {command(2), command(3)}}, {"c2", {command(4)}}},
     {"c1", "/c1", "c2", "/c2", "c3", "/c3", "c4", "/c4"}},
    {"a leave goes ahead of what waits, which is dropped",
     {command(1)},
     {{"c1", {command(2), leave, command(3)}}},
     {"c1", "/c1", "leave", "/leave"}},
    {"nothing is carried out after a leave",
     {leave, command(1), leave, events},
     {},
     {"leave", "/leave"}},
    {"what arrives during the leave is dropped",
     {leave},
     {{"leave", {command(1), events, leave}}},
     {"leave", "/leave"}},
    {"target events join those already waiting",
     {command(1)},
     {{"c1", {events, command(2), events}}},
     {"c1", "/c1", "events", "/events", "c2", "/c2"}},
    {"target events reported while earlier ones are acted on wait anew",
     {events},
     {{"events", {events}}},
     {"events", "/events", "events", "/events"}},
};

TEST(Dispatcher, CarriesRequestsOutOneAtATime) {
  for (const DispatchCase& c : dispatchCases) {
    Dispatcher dispatcher;
    std::map<std::string, std::vector<Request>> arriving = c.arrivingDuring;
    std::vector<std::string> log;
    std::function<void(const Request&)> carryOut = [&](const Request& request) {
      const std::string name = label(request);
      log.push_back(name);
      const std::vector<Request> meanwhile = arriving[name];
      arriving.erase(name);
      for (const Request& arrival : meanwhile) dispatch(dispatcher, arrival, carryOut);
      log.push_back("/" + name);
    };
    for (const Request& request : c.fromOutside) {
      dispatch(dispatcher, request, carryOut);
      // Done before the door is left: nothing is left waiting for a later input.
      EXPECT_TRUE(dispatcher.waiting.empty()) << c.name;
      EXPECT_FALSE(dispatcher.carryingOut) << c.name;
    }
    EXPECT_EQ(log, c.carriedOut) << c.name;
  }
}

}  // namespace
