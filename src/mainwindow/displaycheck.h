#pragma once

namespace lw {

class Messages;

// The start-up check of the screen: below 960 x 720 pixels or 15 bits of colour the
// user is warned and asked whether to start anyway. False: end the program.
bool CheckDisplay(int width, int height, int depth, Messages& messages);

} // namespace lw
