#pragma once

namespace lw {

struct SheetContext;

// The parts around the body, each moving ctx.y on as far as its space reaches; what a
// sheet kind leaves out is still measured, so the overlay's answers meet the worksheet's.
void PlaceLogo(SheetContext& ctx);
void PlaceHeaderFields(SheetContext& ctx);
void PlaceTitle(SheetContext& ctx);
void PlaceTask(SheetContext& ctx);
void PlaceFooter(SheetContext& ctx);

} // namespace lw
