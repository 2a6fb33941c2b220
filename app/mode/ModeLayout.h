#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace mode {

// The mode panel's layout: where each of its 80 controls sits in the
// two-receiver and in the single layout (a height of 0 hides the control),
// the places that the digital options' layout gives instead, and where the
// option keys (P25, D-STAR, VSC, DSQL) go in the component and receiver
// arrangements.

struct Rect {
    int32_t left, top, width, height;
    bool Shown() const { return height != 0; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The controls of the layout, in the order of its rows.
enum ModeControl : int {
    CtlMafg2, CtlMsql2, CtlMmoni, CtlMmute,
    CtlSsb, CtlCw, CtlAm, CtlWfm, CtlFm, CtlAutoM,
    CtlCtcss, CtlDtcs, CtlDsql, CtlMsk, CtlTrain,
    CtlAfc, CtlNb, CtlAtt, CtlAgc,
    CtlWide, CtlNar, CtlIfsft2, CtlCenter,
    CtlSafg2, CtlSsql2, CtlSmoni, CtlSmute,
    CtlLcMmode, CtlLcMfilt, CtlLcMmoni, CtlLcMmute, CtlLcMafc, CtlLcMatt, CtlLcMnb, CtlLcMagc,
    CtlLcMctcss, CtlLcMdtcs, CtlLcMmsk, CtlLcMtrain, CtlLcMvsc, CtlLcMdsql, CtlLcMcsql, CtlLcMnac, CtlLcMsel,
    CtlLcMreverse, CtlLcMpbeep, CtlLcMfilter, CtlLcMifsft,
    CtlLcMfilbase, CtlMfilt1, CtlLcMifsbase, CtlMfilt2,
    CtlLcSmode, CtlLcSfilt, CtlLcSmoni, CtlLcSmute, CtlLcSafc, CtlLcSatt, CtlLcSnb, CtlLcSagc,
    CtlLcSctcss, CtlLcSdtcs, CtlLcSmsk, CtlLcStrain, CtlLcSvsc, CtlLcSdsql, CtlLcScsql, CtlLcSnac, CtlLcSsel,
    CtlLcSreverse, CtlLcSpbeep, CtlLcSfilter, CtlLcSfilbase, CtlSfilt1,
    CtlLabel1, CtlLabel2, CtlLabel3, CtlLabel4,
    CtlMin, CtlClose,
    ModeControlCount,
};

// The control names, by row.
extern const std::array<std::string_view, ModeControlCount> ModeControlNames;

// The place of a control in the layout of two receivers or one.
const Rect& ModeLayoutRect(int control, bool twoRx);
// Its place in the digital options' layout; nullopt for a control that
// layout leaves where it is.
std::optional<Rect> ModeOptionRect(int control, bool twoRx);

// The x origin of the IF-shift graph: the IF-shift base's left + 17.
int32_t IfShiftGraphOrigin(int32_t ifShiftBaseLeft);

// The columns of the option key places.
enum class OptionKeyColumn : uint8_t { ComponentTwoRx, ComponentOneRx, ReceiverTwoRx, ReceiverOneRx };

// Which option keys show and where: left and top of each, and whether the
// MSK and TRAIN keys stay.
struct OptionKeyPlaces {
    struct Place {
        bool shown = false;
        int32_t left = 0;
        int32_t top = 0;
    };
    Place p25;
    Place dstar;
    Place vsc;
    Place dsql;
    bool cancellerKeys = true;   // MSK and TRAIN
};

// digitalOpt: the options' layout is in force (P25 or D-STAR fitted);
// regionSet: the region variant is not 0.
OptionKeyPlaces PlaceOptionKeys(OptionKeyColumn column, bool p25Opt, bool dvOpt, bool digitalOpt, bool regionSet);

} // namespace mode
