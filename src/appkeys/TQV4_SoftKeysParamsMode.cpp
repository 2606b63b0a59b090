/*
 * Draws the six soft keys and passes on their presses for whichever page derives from this frame.
 * Binding fills the arrays of switches and cells, and the switch listeners made afterwards call
 * `HandleParamSwitch`. A session opening, a change of the load or dialog state and a flash tick
 * during a load all redraw through `SyncComponents`, which asks the application state before it
 * lets the page draw. Soft-key messages take their own path: a listener copies the token's text
 * and has it laid over the cells as type 1 text. The label texts sit in one map shared by the
 * pages and must be loaded before they are drawn.
 */
#include "appkeys/TQV4_SoftKeysParamsMode.h"

#include "core/LocalizedStrings.h"
#include "core/TQV4_TokenListeners.h"
#include "platform/srx/AppStateRecord.h"
#include "platform/srx/TSRX_AppListeners.h"
#include "platform/srx/TSRX_Led.h"
#include "platform/srx/TSRX_Scribble.h"
#include "platform/srx/TSRX_StringUtils.h"
#include "resources/LibraryStrings.h"

#include <algorithm>
#include <map>

using Mode = TQV4_SoftKeysParamsMode;
using namespace LibraryText;

namespace {

// Component numbers run in three blocks of six: switches 0 to 5, first cells 6 to 11, second cells
// 12 to 17. Key 3 thus has cells 9 and 15.
constexpr std::int16_t kFirstCellBase = TQV4_SoftKeysParamsMode::kNumKeys;
constexpr std::int16_t kSecondCellBase = 2 * TQV4_SoftKeysParamsMode::kNumKeys;
constexpr std::uint32_t kLoading = 1;
// While a session loads or closes, the dots run in the first cell of this key; the keys after it are blank.
constexpr std::int16_t kDotKey = 3;

// Indexed by `mPhase`, so the entries must match `kNumDotPhases`. None is longer than the six
// characters of a cell. The first and the last are both blank, so the row stays empty for two
// ticks when phase 12 wraps to 0.
constexpr std::array<const char*, TQV4_SoftKeysParamsMode::kNumDotPhases> kDots = {
    "", ".", "..", "...", "....", ".....", "......", " .....", "  ....", "   ...", "    ..", "     .", "",
};

// The texts of all pages, by id; each page class loads its own once.
std::map<std::int16_t, std::string>& Texts() {
    // Made on the first call. A map's nodes stay in place when others are added, so the pointers
    // that `Text` gives out hold while more pages load.
    static std::map<std::int16_t, std::string> texts;
    return texts;
}

// The soft-key message: its text is read up to its NUL, the end of the token or the characters the twelve cells
// can show, whichever comes first.
template <class Owner>
class TQV4_DisplaySoftKeysMessageListener : public TSRX_TokenListener<Owner> {
public:
    static constexpr std::uint32_t kClass = TokenClass::kSet;
    static constexpr std::uint32_t kId = FourCC("SFTS");
    TQV4_DisplaySoftKeysMessageListener(const TSDSName& source, Owner* owner, std::uint16_t flag)
        : TSRX_TokenListener<Owner>(source, owner, kClass, kId, flag) {}

protected:
    void Notify(const SZunSDSToken& token) override {
        const std::span<const std::uint8_t> payload = token.Payload();
        // Zero-filled and one character longer than the limit, so the copy ends in a NUL even when
        // the payload has none: of 100 bytes without one, 72 are copied and `text[72]` stays zero.
        std::array<char, Owner::kMaxMessage + 1> text{};
        const std::size_t room = std::min(payload.size(), Owner::kMaxMessage);
        for (std::size_t i = 0; i < room && payload[i] != 0; ++i)
            text[i] = static_cast<char>(payload[i]);
        this->mOwner->DisplaySoftKeysMessage(text.data());
    }
};

} // namespace

TQV4_SoftKeysParamsMode::TQV4_SoftKeysParamsMode(TQV4_Controller* controller, TSRX_ComponentSet* set, std::int16_t id)
    : TQV4_Mode(controller, set, id) {}

const AppStateRecord& TQV4_SoftKeysParamsMode::State() const { return *mController->GetAppStateRecord(); }

// Null for a key outside 0 to 5 and for one that was not bound, so callers check before use. The
// two cell getters below work the same way.
TSRX_Switch* TQV4_SoftKeysParamsMode::Key(std::int16_t key) const {
    return IsKey(key) ? mKeys[static_cast<std::size_t>(key)] : nullptr;
}
TSRX_Scribble* TQV4_SoftKeysParamsMode::FirstCell(std::int16_t key) const {
    return IsKey(key) ? mFirstCells[static_cast<std::size_t>(key)] : nullptr;
}
TSRX_Scribble* TQV4_SoftKeysParamsMode::SecondCell(std::int16_t key) const {
    return IsKey(key) ? mSecondCells[static_cast<std::size_t>(key)] : nullptr;
}

// ---- Texts ----------------------------------------------------------------------------------------------------

const char* TQV4_SoftKeysParamsMode::Text(std::int16_t id) {
    const auto found = Texts().find(id);
    return found != Texts().end() ? found->second.c_str() : "";
}

void TQV4_SoftKeysParamsMode::LoadTexts(std::span<const std::int16_t> ids) {
    for (const std::int16_t id : ids)
        if (id > 0 && !Texts().contains(id)) Texts().emplace(id, LoadLocalizedText(id));
}

void TQV4_SoftKeysParamsMode::LoadL10NStrings() {
    TSRX_ComponentInterpreter::LoadL10NStrings();
    // One flag for all pages: the three frame texts are loaded once, while the base class's part
    // runs on each call.
    static bool loaded = false;
    if (loaded) return;
    static constexpr std::array kFrameTexts = {kDialogText, kLoadingText, kClosingText};
    LoadTexts(kFrameTexts);
    loaded = true;
}

void TQV4_SoftKeysParamsMode::Write(TSRX_Scribble* cell, const char* text) {
    if (cell == nullptr) return;
    // Null clears the cell, whereas an empty string, such as a blank dot phase, still goes through
    // `SetString` as normal text.
    if (text == nullptr)
        cell->Clear();
    else
        cell->SetString(text, 0);
}

// ---- Building -------------------------------------------------------------------------------------------------

void TQV4_SoftKeysParamsMode::BindComponents(const Components& components) {
    for (std::int16_t key = 0; key < kNumKeys; ++key) {
        const auto i = static_cast<std::size_t>(key);
        BindComponent(mKeys[i], key, components);
        BindComponent(mFirstCells[i], static_cast<std::int16_t>(kFirstCellBase + key), components);
        BindComponent(mSecondCells[i], static_cast<std::int16_t>(kSecondCellBase + key), components);
        // The cells' temporary texts run out in the idle pass.
        if (mFirstCells[i] != nullptr) AddIdleComponent(mFirstCells[i]);
        if (mSecondCells[i] != nullptr) AddIdleComponent(mSecondCells[i]);
    }
}

// The listeners take the switch pointers as they are at this moment, so `BindComponents` must have
// run before.
void TQV4_SoftKeysParamsMode::CreateInMessageListeners() {
    for (std::int16_t key = 0; key < kNumKeys; ++key)
        AddIncomingMessageListener(new TParamSwitchListener(Key(key), this, key));
}

void TQV4_SoftKeysParamsMode::CreateSDSListeners() {
    TSRX_ComponentInterpreter::CreateSDSListeners();
    TSRX_Controller& unit = *mController;
    const TSDSName& name = unit.GetSDSControllerName();
    Listen<TSRX_AppStateSessionLoadingHasChangedListener<Mode, &Mode::SessionLoadingHasChanged>>(unit, name, this);
    Listen<TSRX_AppStateModalHasChangedListener<Mode, &Mode::ModalHasChanged>>(unit, name, this);
    // Messages come under the name of all controllers, unlike the two state changes above, which
    // come under this unit's own.
    Listen<TQV4_DisplaySoftKeysMessageListener<Mode>>(unit, unit.GetSDSAllControllersName(), this);
}

// ---- Drawing --------------------------------------------------------------------------------------------------

void TQV4_SoftKeysParamsMode::OpenSession(bool /*open*/) { SyncComponents(); }

void TQV4_SoftKeysParamsMode::SyncComponents() {
    SyncParamLeds();
    SyncParamDisplay();
}

void TQV4_SoftKeysParamsMode::SyncParamLed(std::int16_t key) {
    if (TSRX_Switch* light = Key(key)) light->Clear();
}

void TQV4_SoftKeysParamsMode::SyncParamLabel(std::int16_t key) {
    Write(FirstCell(key), nullptr);
    Write(SecondCell(key), nullptr);
}

bool TQV4_SoftKeysParamsMode::SyncParamLeds() {
    if (State().IsModalDialogUp() || State().GetSessionLoadState() != 0) {
        for (TSRX_Switch* key : mKeys)
            if (key != nullptr) key->Clear();
        return true;
    }
    for (std::int16_t key = 0; key < kNumKeys; ++key)
        SyncParamLed(key);
    return false;
}

bool TQV4_SoftKeysParamsMode::SyncParamDisplay() {
    // A dialog comes before a session that loads.
    if (State().IsModalDialogUp()) {
        LayOut(Text(kDialogText), 0);
        return true;
    }
    if (const std::uint32_t load = State().GetSessionLoadState(); load != 0) {
        // A load state other than 0 and 1 counts as closing. The text is laid over all twelve
        // cells first and keys 3 to 5 are then overwritten, so sections 0 to 5 of it remain, which
        // is 36 characters.
        LayOut(Text(load == kLoading ? kLoadingText : kClosingText), 0);
        Write(FirstCell(kDotKey), kDots[static_cast<std::size_t>(mPhase)]);
        Write(SecondCell(kDotKey), nullptr);
        for (std::int16_t key = kDotKey + 1; key < kNumKeys; ++key) {
            Write(FirstCell(key), nullptr);
            Write(SecondCell(key), nullptr);
        }
        return true;
    }
    for (std::int16_t key = 0; key < kNumKeys; ++key)
        SyncParamLabel(key);
    return false;
}

// Cells that were not bound are passed on as null, so each callback tests for it.
template <class Fn>
void TQV4_SoftKeysParamsMode::ForEachCell(Fn&& fn) const {
    // Section 2i lies on the first cell of key i, section 2i + 1 on its second.
    for (std::size_t key = 0; key < static_cast<std::size_t>(kNumKeys); ++key) {
        fn(mFirstCells[key], static_cast<std::int16_t>(2 * key));
        fn(mSecondCells[key], static_cast<std::int16_t>(2 * key + 1));
    }
}

void TQV4_SoftKeysParamsMode::LayOut(const char* text, std::int16_t displayType) {
    ForEachCell([&](TSRX_Scribble* cell, std::int16_t section) {
        if (cell == nullptr) return;
        std::array<char, kCellWidth + 1> part{};
        TSRX_StringUtils::GetFixedStringSection(text, section, static_cast<std::int16_t>(kCellWidth), part);
        cell->SetString(part.data(), displayType);
    });
}

// ---- Vandra's state and the soft-key message ------------------------------------------------------------------

void TQV4_SoftKeysParamsMode::DoFlashActions(bool phase) {
    TSRX_ComponentInterpreter::DoFlashActions(phase);
    // Ticks outside a load or close leave the phase and the cells alone; otherwise each tick moves
    // on one phase, and 12 goes back to 0.
    if (State().GetSessionLoadState() == 0) return;
    mPhase = static_cast<std::int16_t>((mPhase + 1) % kNumDotPhases);
    SyncComponents();
}

void TQV4_SoftKeysParamsMode::SessionLoadingHasChanged() {
    // Starts the dots blank for a new load. Once the state is back at 0, the same redraw gives the
    // cells back to the page.
    mPhase = 0;
    SyncComponents();
}

void TQV4_SoftKeysParamsMode::ModalHasChanged() { SyncComponents(); }

void TQV4_SoftKeysParamsMode::DisplaySoftKeysMessage(const char* text) {
    // The message lies over the twelve cells for its own time; then the cells keep their usual time again.
    ForEachCell([](TSRX_Scribble* cell, std::int16_t) {
        if (cell != nullptr) cell->SetTemporaryDisplayTime(kMessageTicks);
    });
    LayOut(text, 1);
    ForEachCell([](TSRX_Scribble* cell, std::int16_t) {
        if (cell != nullptr) cell->SetTemporaryDisplayTime(kTemporaryTicks);
    });
}
