/*
 * Turns the text record of a program's requests into typed lists, in the order of the record. Each
 * line begins with a time, a process id and a name; readLine passes over the lines of other
 * processes and picks the reader for the rest by the name. A request is added only once all its
 * values have been read, so a broken line leaves no half-filled one behind. The lookups at the end
 * rely on the order, taking the last entry as the latest.
 */
#include "driver_requests.h"

#include <gtest/gtest.h>

#include <sstream>

#include "magnification_record.h"

namespace {

bool readEventHook(std::istringstream& in, ProgramRequests& requests) {
  EventHookRequest request;
  unsigned long values[5] = {};
  if (!(in >> values[0] >> values[1] >> values[2] >> values[3] >> values[4])) return false;
  request.event = static_cast<DWORD>(values[0]);
  request.lastEvent = static_cast<DWORD>(values[1]);
  request.processId = static_cast<DWORD>(values[2]);
  request.threadId = static_cast<DWORD>(values[3]);
  request.flags = static_cast<DWORD>(values[4]);
  requests.eventHooks.push_back(request);
  return true;
}

bool readClip(std::istringstream& in, std::int64_t microseconds, ProgramRequests& requests) {
  ClipRequest request{microseconds, std::nullopt};
  std::string first;
  if (!(in >> first)) return false;
  // The first word decides: "free" stands alone and leaves the clip empty, while any other must be
  // the left edge with three more numbers after it. That word is already taken from the line, so
  // it is parsed through a stream of its own.
  if (first != "free") {
    Rect clip;
    std::istringstream left(first);
    if (!(left >> clip.left) || !(in >> clip.top >> clip.right >> clip.bottom)) return false;
    request.clip = clip;
  }
  requests.clips.push_back(request);
  return true;
}

bool readHookCall(std::istringstream& in, std::int64_t microseconds, ProgramRequests& requests) {
  KeyboardHookCall call;
  call.called = microseconds;
  int flags[4] = {};
  if (!(in >> call.key >> flags[0] >> flags[1] >> flags[2] >> flags[3])) return false;
  call.up = flags[0] != 0;
  call.altDown = flags[1] != 0;
  call.ctrlDown = flags[2] != 0;
  call.deleteDown = flags[3] != 0;
  requests.keyboardHookCalls.push_back(call);
  return true;
}

// Calls can nest (a hook that waits lets the next one in), so the return names its call.
bool readHookReturn(std::istringstream& in, std::int64_t microseconds, ProgramRequests& requests) {
  std::int64_t called = 0;
  if (!(in >> called)) return false;
  for (KeyboardHookCall& call : requests.keyboardHookCalls) {
    // The time of the call serves as its name. With calls begun at 100 and 140, a return at 150
    // that names 140 closes the inner one and leaves the outer open. A call that has returned is
    // passed over, so two begun in the same microsecond get one return each.
    if (call.called == called && !call.returned) {
      call.returned = microseconds;
      return true;
    }
  }
  // A return without an open call makes its line unreadable.
  return false;
}

bool readHotkey(std::istringstream& in, std::int64_t microseconds, ProgramRequests& requests) {
  HotkeyTaken hotkey{microseconds, 0, 0};
  if (!(in >> hotkey.modifiers >> hotkey.key)) return false;
  requests.hotkeys.push_back(hotkey);
  return true;
}

bool readLine(const std::string& line, DWORD program, ProgramRequests& requests) {
  std::istringstream in(line);
  std::int64_t microseconds = 0;
  unsigned long processId = 0;
  std::string name;
  if (!(in >> microseconds >> processId >> name)) return false;
  // True means only that the line is no error; what follows the name is not checked for another
  // process.
  if (processId != program) return true;
  // Stays false for a name that no branch below knows, so an unknown kind of request is reported
  // and not passed over.
  bool read = false;
  if (name == "SetWinEventHook") {
    read = readEventHook(in, requests);
  } else if (name == "KeyboardHookCalled") {
    read = readHookCall(in, microseconds, requests);
  } else if (name == "KeyboardHookReturned") {
    read = readHookReturn(in, microseconds, requests);
  } else if (name == "Hotkey") {
    read = readHotkey(in, microseconds, requests);
  } else if (name == "KeyboardHookInstalled" || name == "KeyboardHookRemoved") {
    requests.keyboardHookChanges.push_back({microseconds, name == "KeyboardHookInstalled"});
    read = true;
  } else if (name == "ClipCursor") {
    read = readClip(in, microseconds, requests);
  } else if (name == "SetCursorPos") {
    CursorMove move{microseconds, {}};
    read = static_cast<bool>(in >> move.place.x >> move.place.y);
    if (read) requests.cursorMoves.push_back(move);
  } else if (name == "DebugOutput") {
    std::string text;
    // The text may hold blanks, so the rest of the line is taken whole, and the return below skips
    // the check for words left over.
    std::getline(in >> std::ws, text);
    requests.debugLines.push_back(text);
    return true;
  }
  std::string rest;
  // A word after the last expected value makes the line unreadable, even if all before it was
  // read.
  return read && !(in >> rest);
}

}  // namespace

void PrintTo(const EventHookRequest& request, std::ostream* out) {
  *out << std::hex << "{event 0x" << request.event << " to 0x" << request.lastEvent << std::dec
       << ", process " << request.processId << ", thread " << request.threadId << ", flags "
       << request.flags << "}";
}

ProgramRequests readProgramRequests(const StartedProcess& pixelfold) {
  ProgramRequests requests;
  for (const std::string& line : completeLines(pixelfold.requestLog)) {
    // A bad line fails the test, but the lines after it are still read.
    if (!readLine(line, pixelfold.id, requests))
      ADD_FAILURE() << "Unreadable request record line: " << line;
  }
  return requests;
}

std::optional<EventHookRequest> lastEventHookRequest(const ProgramRequests& requests, DWORD event) {
  // Goes from the newest to the oldest, so a repeated request hides earlier ones; only the lower
  // bound is compared.
  for (auto request = requests.eventHooks.rbegin(); request != requests.eventHooks.rend();
       ++request) {
    if (request->event == event) return *request;
  }
  return std::nullopt;
}

bool keyboardHookInstalled(const ProgramRequests& requests) {
  // With no change recorded, the hook counts as not installed.
  return !requests.keyboardHookChanges.empty() && requests.keyboardHookChanges.back().installed;
}

std::optional<std::optional<Rect>> lastClipAskedFor(const StartedProcess& pixelfold) {
  const std::vector<ClipRequest> clips = readProgramRequests(pixelfold).clips;
  if (clips.empty()) return std::nullopt;
  // The clip is wrapped, not flattened: after a free request the result has a value, and that
  // value is empty. Callers must test the outer one first.
  return clips.back().clip;
}
