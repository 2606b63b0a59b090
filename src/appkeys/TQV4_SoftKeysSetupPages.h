// The two setup pages of the soft keys: global surface modes that every unit shares and that the
// center section keeps in Vandra's preferences.
//
// Page 14 sets the justifications of the main and the superfader bank, the superfader's largest bank, the rotary
// mode and speed and whether channel selects latch; its keys light while held. Page 15 switches the pan on the
// bottom encoder, the order of sends and inserts, Vandra's targeting, the faders and the windows opened from the
// channel strip. A press broadcasts the next value; the page redraws when its unit's controller answers.
#pragma once

#include "appkeys/TQV4_SoftKeysTablePage.h"

class TQV4_SoftKeysSetup1Mode : public TQV4_SoftKeysTablePage<TQV4_SoftKeysSetup1Mode> {
public:
    using TQV4_SoftKeysTablePage::TQV4_SoftKeysTablePage;

    void CreateSDSListeners() override;
    void SyncParamLabel(std::int16_t key) override;
    static std::span<const Row> Keys();
    static std::span<const std::int16_t> ShownTexts();
};

class TQV4_SoftKeysSetup2Mode : public TQV4_SoftKeysTablePage<TQV4_SoftKeysSetup2Mode> {
public:
    using TQV4_SoftKeysTablePage::TQV4_SoftKeysTablePage;

    void CreateSDSListeners() override;
    static std::span<const Row> Keys();
    static std::span<const std::int16_t> ShownTexts();
};
