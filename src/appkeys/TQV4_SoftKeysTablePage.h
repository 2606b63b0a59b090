// A soft-key page written as a table of its six keys: per key its two labels, what its press and release do and
// what its light shows.
//
//     constexpr std::array<Row, 6> kKeys = {{
//         {kCutText, kBlank, Pass<&TSRX_EditingBehaviours::HandleCutSwitch>, LitByEditMenu<0>},
//         ...
//     }};
//
// A label is a text id of the string table (LibraryText), or 0 for a blank cell; a second cell that shows Vandra's
// state or a setting gives its text id by a function of the page instead. A key without a handler ignores its presses,
// a key without a light is dark. Keys past the table (a table may be shorter than six) are blank, dark and do nothing.
#pragma once

#include "appkeys/TQV4_SoftKeysParamsMode.h"
#include "platform/srx/AppStateRecord.h"
#include "platform/srx/TSRX_Led.h"

#include <cstdint>
#include <span>
#include <vector>

namespace SoftKey {

inline constexpr std::int16_t kBlank = 0;
// What a label function gives for a value that has no text: the cell keeps what it shows.
inline constexpr std::int16_t kKeepText = -1;

template <class Page>
struct Row {
    std::int16_t first = kBlank;
    std::int16_t second = kBlank;
    void (*press)(Page& page, bool down) = nullptr;
    void (*light)(Page& page, TSRX_Switch& key) = nullptr;
    // When set, the second cell's text id, from the state the page shows.
    std::int16_t (*shows)(Page& page) = nullptr;
    // The key lights while it is held, whatever it does.
    bool litWhileHeld = false;
};

// The topic's base of the controller that a framework behaviour belongs to.
template <class Member>
struct BehaviourClass;
template <class Class, class... Args>
struct BehaviourClass<void (Class::*)(Args...)> {
    using Type = Class;
};
// The unit as the base that `Behaviour` is a member of. The call goes through that base, not through the pointer to
// member converted to the unit's class: for a base with data, which lies past the start of the unit, that
// conversion carries an offset for `this`, and GCC's optimiser reads it through a type-punned pointer
// (-Wstrict-aliasing at -O2 and above).
template <auto Behaviour, class Page>
typename BehaviourClass<decltype(Behaviour)>::Type& Behaviours(Page& page) {
    return page.Controller();
}

// A framework behaviour that takes the key's press and release.
template <auto Behaviour, class Page>
void Pass(Page& page, bool down) {
    (Behaviours<Behaviour>(page).*Behaviour)(down);
}
// A framework behaviour that chooses one of its values by its first argument.
template <auto Behaviour, auto Value, class Page>
void PassWith(Page& page, bool down) {
    (Behaviours<Behaviour>(page).*Behaviour)(Value, down);
}
// Lit while item `Item` of Vandra's edit menu can be chosen.
template <std::int16_t Item, class Page>
void LitByEditMenu(Page& page, TSRX_Switch& key) {
    key.SetState(page.State().IsEditMenuItemEnabled(Item));
}
// A light that the page puts out itself.
template <class Page>
void Dark(Page& /*page*/, TSRX_Switch& key) {
    key.SetState(false);
}
template <std::int16_t Item, class Page>
void LitByFileMenu(Page& page, TSRX_Switch& key) {
    key.SetState(page.State().IsFileMenuItemEnabled(Item));
}

} // namespace SoftKey

// `Page` derives from this and defines `static std::span<const SoftKey::Row<Page>> Keys()` and
// `static std::span<const std::int16_t> ShownTexts()`, the ids its label functions give.
template <class Page>
class TQV4_SoftKeysTablePage : public TQV4_SoftKeysParamsMode {
public:
    using Row = SoftKey::Row<Page>;
    using TQV4_SoftKeysParamsMode::TQV4_SoftKeysParamsMode;

    void LoadL10NStrings() override {
        TQV4_SoftKeysParamsMode::LoadL10NStrings();
        static bool loaded = false;
        if (loaded) return;
        std::vector<std::int16_t> ids;
        for (const Row& row : Page::Keys()) {
            ids.push_back(row.first);
            ids.push_back(row.second);
        }
        LoadTexts(ids);
        LoadTexts(Page::ShownTexts());
        loaded = true;
    }

    void HandleParamSwitch(std::int16_t key, bool down) override {
        const Row* row = Find(key);
        if (row == nullptr) return;
        if (row->litWhileHeld && Key(key) != nullptr) Key(key)->SetState(down);
        if (row->press != nullptr) row->press(Self(), down);
    }
    void SyncParamLed(std::int16_t key) override {
        const Row* row = Find(key);
        if (row != nullptr && row->light != nullptr && Key(key) != nullptr)
            row->light(Self(), *Key(key));
        else
            TQV4_SoftKeysParamsMode::SyncParamLed(key);
    }
    void SyncParamLabel(std::int16_t key) override {
        const Row* row = Find(key);
        if (row == nullptr) {
            TQV4_SoftKeysParamsMode::SyncParamLabel(key);
            return;
        }
        Write(FirstCell(key), Label(row->first));
        const std::int16_t second = row->shows != nullptr ? row->shows(Self()) : row->second;
        if (second != SoftKey::kKeepText) Write(SecondCell(key), Label(second));
    }

    // The ids that the label functions give; none, unless the page has some.
    static std::span<const std::int16_t> ShownTexts() { return {}; }

protected:
    static const Row* Find(std::int16_t key) {
        const std::span<const Row> rows = Page::Keys();
        return key >= 0 && static_cast<std::size_t>(key) < rows.size() ? &rows[static_cast<std::size_t>(key)] : nullptr;
    }
    static const char* Label(std::int16_t id) { return id == SoftKey::kBlank ? nullptr : Text(id); }
    Page& Self() { return static_cast<Page&>(*this); }
};
