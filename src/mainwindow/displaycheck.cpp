#include "displaycheck.h"

#include "mainwindowtexts.h"
#include "platform/messages.h"

namespace lw {

bool CheckDisplay(int width, int height, int depth, Messages& messages)
{
    // The text asks for 1024 x 768 and 16 bit; the check is a little more lenient.
    if (width >= 960 && height >= 720 && depth >= 15)
        return true;
    return messages.ask(texts::GrafikmodusWarnung(width, height, depth),
                        Messages::Buttons::YesNo) == Messages::Answer::Yes;
}

} // namespace lw
