#include "platform/srx/TSRX_SurfaceLayout.h"

#include <iterator>

namespace SurfaceLayout {
namespace {
constexpr std::uint16_t kEQRow = kCenterSetRowBase + kEQSet;
constexpr std::uint16_t kDynamicsRow = kCenterSetRowBase + kDynamicsSet;

struct Element {
    std::int16_t type;
    const char* name;
};

// The keys and lights that every dedicated plug-in panel has, components 0 to 23.
constexpr Element kPanelKeys[] = {
    {kScribble, "top"},    {kScribble, "bottom"}, {kSwitch, "cycle"},   {kSwitch, "safe"},    {kSwitch, "auto"},
    {kSwitch, "bypass"},   {kSwitch, "link"},     {kSwitch, "l"},       {kSwitch, "lc"},      {kSwitch, "c"},
    {kSwitch, "rc"},       {kSwitch, "r"},        {kSwitch, "ls"},      {kSwitch, "lfe"},     {kSwitch, "rs"},
    {kSwitch, "cs"},       {kSwitch, "window"},   {kSwitch, "compare"}, {kSwitch, "lock"},    {kSwitch, "save"},
    {kSwitch, "chanmode"}, {kLed, "selectmode"},  {kLed, "enablemode"}, {kLed, "bypassmode"},
};

// The EQ panel's bands, components 24 to 63, and its knobs in the order of their automation lights.
constexpr Element kEQBands[] = {
    {kRingRotary, "hpfq"},    {kSwitch, "hpftype"},    {kLed, "hpftype1"},       {kLed, "hpftype2"},
    {kRingRotary, "hpffreq"}, {kSwitch, "hpfin"},      {kRingRotary, "lfq"},     {kSwitch, "lftype"},
    {kLed, "lftype1"},        {kLed, "lftype2"},       {kRingRotary, "lffreq"},  {kRingRotary, "lfgain"},
    {kSwitch, "lfin"},        {kRingRotary, "lmfq"},   {kRingRotary, "lmffreq"}, {kRingRotary, "lmfgain"},
    {kSwitch, "lmfin"},       {kRingRotary, "mfq"},    {kRingRotary, "mffreq"},  {kRingRotary, "mfgain"},
    {kSwitch, "mfin"},        {kRingRotary, "hmfq"},   {kRingRotary, "hmffreq"}, {kRingRotary, "hmfgain"},
    {kSwitch, "hmfin"},       {kRingRotary, "hfq"},    {kSwitch, "hftype"},      {kLed, "hftype1"},
    {kLed, "hftype2"},        {kRingRotary, "hffreq"}, {kRingRotary, "hfgain"},  {kSwitch, "hfin"},
    {kRingRotary, "lpfq"},    {kSwitch, "lpftype"},    {kLed, "lpftype1"},       {kLed, "lpftype2"},
    {kRingRotary, "lpffreq"}, {kSwitch, "lpfin"},      {kRingRotary, "input"},   {kRingRotary, "output"},
};

// Components 64 to 84: the automation light of each knob, in the knobs' order.
constexpr const char* kEQAutoLights[] = {
    "hpfqauto",    "hpffreqauto", "lfqauto",    "lffreqauto", "lfgainauto",  "lmfqauto",    "lmffreqauto",
    "lmfgainauto", "mfqauto",     "mffreqauto", "mfgainauto", "hmfqauto",    "hmffreqauto", "hmfgainauto",
    "hfqauto",     "hffreqauto",  "hfgainauto", "lpfqauto",   "lpffreqauto", "inputauto",   "outputauto",
};

// The dynamics panel's own elements, components 24 to 52.
constexpr Element kDynamicsElements[] = {
    {kSwitch, "compexp"},       {kRingRotary, "kneehyst"}, {kLed, "knee"},          {kLed, "hyst"},
    {kRingRotary, "ratio"},     {kLed, "ratioled"},        {kLed, "rangeled"},      {kRingRotary, "attack"},
    {kRingRotary, "release"},   {kRingRotary, "gainhold"}, {kLed, "gainled"},       {kLed, "holdled"},
    {kRingRotary, "threshold"}, {kRingRotary, "hpffreq"},  {kRingRotary, "hpfq"},   {kSwitch, "hpftype"},
    {kLed, "hpftype1"},         {kLed, "hpftype2"},        {kSwitch, "hpfin"},      {kRingRotary, "lpffreq"},
    {kRingRotary, "lpfq"},      {kSwitch, "lpftype"},      {kLed, "lpftype1"},      {kLed, "lpftype2"},
    {kSwitch, "lpfin"},         {kRingRotary, "input"},    {kRingRotary, "output"}, {kSwitch, "extkey"},
    {kSwitch, "keylisten"},
};

// Components 53 to 64: the automation light of each knob, in the knobs' order.
constexpr const char* kDynamicsAutoLights[] = {
    "kneehystauto", "ratioauto", "attackauto",  "releaseauto", "gainholdauto", "thresholdauto",
    "hpffreqauto",  "hpfqauto",  "lpffreqauto", "lpfqauto",    "inputauto",    "outputauto",
};

void Add(TSRX_ResourceMap::Entries& entries, std::uint16_t row, std::int16_t type, const char* name) {
    entries.push_back({{row, static_cast<std::uint16_t>(entries.size())}, type, name});
}
} // namespace

// The EQ and dynamics panels: the shared keys, the seven bands with the Input and Output knobs, an automation light
// beside every knob, the clip light and the two meters; the second id field is the index in the set.
void AddPlugInSets(TSRX_ResourceMap& map) {
    TSRX_ResourceMap::Entries eq;
    for (const Element& e : kPanelKeys)
        Add(eq, kEQRow, e.type, e.name);
    for (const Element& e : kEQBands)
        Add(eq, kEQRow, e.type, e.name);
    for (const char* name : kEQAutoLights)
        Add(eq, kEQRow, kRedGreenLed, name);
    Add(eq, kEQRow, kLed, "clip");
    Add(eq, kEQRow, kEQMeters, "meters");
    map.AddSet(kEQSet, "eq", false, std::move(eq));

    TSRX_ResourceMap::Entries dyn;
    for (const Element& e : kPanelKeys)
        Add(dyn, kDynamicsRow, e.type, e.name);
    for (const Element& e : kDynamicsElements)
        Add(dyn, kDynamicsRow, e.type, e.name);
    for (const char* name : kDynamicsAutoLights)
        Add(dyn, kDynamicsRow, kRedGreenLed, name);
    Add(dyn, kDynamicsRow, kLed, "clip");
    Add(dyn, kDynamicsRow, kDYNMeters, "meters");
    map.AddSet(kDynamicsSet, "dyn", false, std::move(dyn));
}

} // namespace SurfaceLayout
