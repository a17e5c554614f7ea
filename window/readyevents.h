// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether the GUI thread's event loop has anything to deliver, asked without
// a system call. A pass of the event loop polls its file descriptors even
// when nothing is pending, and at full animation speed that poll is a good
// part of a step's cost.
namespace ReadyEvents {

// False only when the loop's sources have nothing to deliver that they can
// tell of without polling: no posted event, no wake-up from another thread
// (the display connection's reader among them), no window-system event
// queued, no timer due. Readiness of file descriptors is not looked at: the
// next full pass finds it. True whenever it cannot tell, for instance under
// an event loop other than GLib's.
bool Any();

} // namespace ReadyEvents
