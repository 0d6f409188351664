#pragma once

namespace eng {

// Classes that keep shared static state register a reset function here, so a
// test can start from a clean process state. Use it from a .cpp file:
//   static const bool kRegistered = eng::RegisterStaticReset(&GameRule::ResetStatics);
bool RegisterStaticReset(void (*reset)());
void ResetAllStatics();

}  // namespace eng
