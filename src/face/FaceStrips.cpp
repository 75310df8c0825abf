#include "face/FaceStrips.h"

#include "dressup/AtChange.h"

namespace kavela {

KAVELA_SYMBOL(SctEyeBrrows, "SctEyeBrrows");
KAVELA_SYMBOL(SctEyes, "SctEyes");
KAVELA_SYMBOL(SctMouth, "SctMouth");
KAVELA_SYMBOL(SctEffect1, "SctEffect1");
KAVELA_SYMBOL(SctEffect2, "SctEffect2");

namespace {

// Each row from its left end to its right end, in the order of the strip's frames. The
// eyebrows, eyes and mouth show their item 00 at both ends, under two labels.
const std::vector<StripPosition> kEyebrows = {
    {"seb00L", "eb00"}, {"seb02", "eb02"}, {"seb01", "eb01"}, {"seb03", "eb03"}, {"seb04", "eb04"}, {"seb00R", "eb00"},
};

// Three pairs of places swap their items: ses03/ses02, ses05/ses06 and ses08/ses09.
const std::vector<StripPosition> kEyes = {
    {"ses00L", "es00"}, {"ses13", "es13"}, {"ses12", "es12"}, {"ses11", "es11"}, {"ses10", "es10"},
    {"ses03", "es02"},  {"ses01", "es01"}, {"ses02", "es03"}, {"ses04", "es04"}, {"ses05", "es06"},
    {"ses06", "es05"},  {"ses07", "es07"}, {"ses08", "es09"}, {"ses09", "es08"}, {"ses15", "es15"},
    {"ses14", "es14"},  {"ses00R", "es00"},
};

const std::vector<StripPosition> kMouth = {
    {"smth00L", "mth00"}, {"smth08", "mth08"}, {"smth07", "mth07"}, {"smth03", "mth03"},
    {"smth02", "mth02"},  {"smth01", "mth01"}, {"smth04", "mth04"}, {"smth05", "mth05"},
    {"smth06", "mth06"},  {"smth09", "mth09"}, {"smth00R", "mth00"},
};

const std::vector<StripPosition> kEffect1 = {
    {"sefA01", "efA01"}, {"sefA00", "efA00"}, {"sefA02", "efA02"}, {"sefA03", "efA03"},
};

// The row opens with item 17 and closes with item 16.
const std::vector<StripPosition> kEffect2 = {
    {"sefB17", "efB17"}, {"sefB03", "efB03"}, {"sefB02", "efB02"}, {"sefB01", "efB01"}, {"sefB04", "efB04"},
    {"sefB00", "efB00"}, {"sefB05", "efB05"}, {"sefB06", "efB06"}, {"sefB07", "efB07"}, {"sefB08", "efB08"},
    {"sefB09", "efB09"}, {"sefB10", "efB10"}, {"sefB11", "efB11"}, {"sefB12", "efB12"}, {"sefB13", "efB13"},
    {"sefB14", "efB14"}, {"sefB15", "efB15"}, {"sefB16", "efB16"},
};

}  // namespace

SctEyeBrrows::SctEyeBrrows()
    : SelectorStrip("SctEyeBrrows", &OutfitState::dataSEb, kEyebrows,
                    [](AtChange& s) { return std::vector<Clip*>{&s.eyebrrows}; }) {}

SctEyes::SctEyes()
    : SelectorStrip("SctEyes", &OutfitState::dataSEs, kEyes,
                    [](AtChange& s) { return std::vector<Clip*>{&s.eyes, &s.eyesB, &s.eyesW}; }) {}

SctMouth::SctMouth()
    : SelectorStrip("SctMouth", &OutfitState::dataSMth, kMouth,
                    [](AtChange& s) { return std::vector<Clip*>{&s.mouth}; }) {}

SctEffect1::SctEffect1()
    : SelectorStrip("SctEffect1", &OutfitState::dataSEf1, kEffect1,
                    [](AtChange& s) { return std::vector<Clip*>{&s.effect1}; }) {}

SctEffect2::SctEffect2()
    : SelectorStrip("SctEffect2", &OutfitState::dataSEf2, kEffect2,
                    [](AtChange& s) { return std::vector<Clip*>{&s.effect2}; }) {}

}  // namespace kavela
