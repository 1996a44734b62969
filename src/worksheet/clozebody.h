#pragma once

#include <functional>

namespace lw {

struct SheetContext;
struct FloatingPicture;

// The size value the cloze body starts from: the adjustment field moves it around 48.
double StartFontSize(int fontAdjust);

// The largest size value, from start down the steps, whose layout ends at or above
// limit (bottomAt gives a layout's bottom for a character height); stops at 8. A
// smaller font is taken never to need more room, so not every step is measured.
double SearchFontSize(double start, int limit, const std::function<int(int)>& bottomAt);

// The text top and bottom limit below the picture of a cloze or cluster body.
struct TextBand {
    int top = 0;
    int limit = 0;
};
TextBand BodyTextBand(const SheetContext& ctx, const FloatingPicture& picture, int bodyTop);

// The running text or the table of a cloze body, set in the band; returns its bottom.
int SetRunningText(SheetContext& ctx, const TextBand& band);
int SetClozeGrid(SheetContext& ctx, const TextBand& band);

// The frame around a cloze or cluster body in the kinds that draw everything.
void FrameBody(SheetContext& ctx, int bodyTop, int pictureBottom, int textBottom);

} // namespace lw
