/*
 * Queues requests and drains them in one loop, so a dispatch made from inside carryOut only adds
 * to the queue and returns.
 */
#include "app/dispatcher.h"

#include <algorithm>

namespace {

bool isWaiting(const Dispatcher& dispatcher, RequestKind kind) {
  return std::any_of(dispatcher.waiting.begin(), dispatcher.waiting.end(),
                     [kind](const Request& waiting) { return waiting.kind == kind; });
}

// False when the request is dropped.
bool admit(Dispatcher& dispatcher, const Request& request) {
  if (dispatcher.leaving) return false;
  if (request.kind == RequestKind::Leave) {
    dispatcher.leaving = true;
    dispatcher.waiting.clear();
  } else if (request.kind == RequestKind::TargetEvents &&
             isWaiting(dispatcher, RequestKind::TargetEvents)) {
    return false;
  }
  dispatcher.waiting.push_back(request);
  return true;
}

}  // namespace

void dispatch(Dispatcher& dispatcher, const Request& request,
              const std::function<void(const Request&)>& carryOut) {
  // admit runs first because a nested call must still queue its request before it returns.
  if (!admit(dispatcher, request) || dispatcher.carryingOut) return;
  dispatcher.carryingOut = true;
  while (!dispatcher.waiting.empty()) {
    // Copied and popped before carryOut, which may dispatch again and change the deque, or clear
    // it with a leave.
    const Request next = dispatcher.waiting.front();
    dispatcher.waiting.pop_front();
    carryOut(next);
  }
  dispatcher.carryingOut = false;
}
