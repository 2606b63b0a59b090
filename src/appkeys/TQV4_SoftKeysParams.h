// The six soft keys and their twelve cells, with the pages that they show one at a time: the active mode of this
// set is the page shown. Every session open and close returns it to the session information page, after every page
// has redrawn for the new session.
//
// The pages and the page keys that show them are one table (in the source): a row gives a page's index, its class
// and framework id, and the key of the page-key set that shows it. The page factory, the number of pages, the page
// keys and the order in which their lights are synced all follow from it.
#pragma once

#include "platform/srx/TSRX_ComponentSet.h"

#include <cstdint>
#include <span>

class TQV4_Controller;

class TQV4_SoftKeysParams : public TSRX_ComponentSet {
public:
    // The session information page: shown without a page key, and after every session open and close.
    static constexpr std::int16_t kNoMode = 0;
    static constexpr std::int16_t kNoPage = -1;

    // A key of the page-key set, as the table gives it.
    struct PageKey {
        std::int16_t component;
        // The page that a press shows, or none: the key does nothing.
        std::int16_t shows;
        bool needsSession;
        // The page whose showing lights the key, or none: the key's light is never set.
        std::int16_t litBy;
    };
    // The page keys, in the order in which their mode binds them.
    static std::span<const PageKey> PageKeys();
    // The page keys with a light, by their place in `PageKeys`, in the order of the pages that light them.
    static std::span<const std::uint8_t> PageKeyLightOrder();
    static std::int16_t NumPages();

    TQV4_SoftKeysParams(TQV4_Controller* controller, TSRX_ComponentSet* parent);

    TSRX_ComponentInterpreter* CreateInterpreter(std::int16_t index) override;
    std::int16_t GetNoSessionInterpreterIndex() override { return kNoMode; }
    std::int16_t GetSessionInterpreterIndex() override { return kNoMode; }
    void OpenSession(bool open) override;

private:
    TQV4_Controller* mUnit;
};
