#pragma once

#include <array>

namespace lw {

// The zoom steps of the learning view; the commands use 0, 2 and 4.
inline constexpr std::array<double, 5> kZoomFaktoren{1.0, 1.25, 1.5, 1.75, 2.0};

// Layers (ObjDataTyp::Ebene) and their switches.
constexpr int kEbeneBasisbild = 0;
constexpr int kEbeneTexteBilder = 1;
constexpr int kEbeneInfopunkte = 2;
constexpr int kEbeneLayout = 3;

// Tools; 3..19 belong to the blackboard.
constexpr int kWerkzeugZeiger = 1;
constexpr int kWerkzeugHand = 2;

// Print modes of the renderer: bit 0 draws the sheet, bit 1 the answers.
constexpr int kDruckBildschirm = 0;
constexpr int kDruckArbeitsblatt = 1;
constexpr int kDruckFolie = 2;
constexpr int kDruckLoesung = 3;

// What the learning view shows, apart from the Document itself. The visible window
// belongs to the PageComposer, which alone knows the page size it has to fit.
struct ViewState {
    int zoomStep = 0;
    // " Basisbild ", " Texte && Bilder ", " Infopunkte ", " Layout  "
    std::array<bool, 4> layers{true, true, true, true};
    int tool = kWerkzeugZeiger;
    bool exerciseRuns = false;
    bool objectEditorOpen = false;
    int selectedObject = -1; // in the object editor; -1 = none
    bool gridOn = false;     // alignment grid, shown while the object editor is open
    int printMode = kDruckBildschirm;
    // The question shown by single-question and multiple-choice documents; -1 = none.
    int currentQuestion = -1;

    double zoomFactor() const
    {
        return kZoomFaktoren[zoomStep < 0 ? 0 : zoomStep > 4 ? 4 : zoomStep];
    }
    bool layerOn(int ebene) const
    {
        return ebene < 0 || ebene > 3 || layers[static_cast<std::size_t>(ebene)];
    }

    friend bool operator==(const ViewState&, const ViewState&) = default;
};

} // namespace lw
