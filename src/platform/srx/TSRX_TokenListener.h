// Token listeners: a handler registered for one token address (source name, class, id, vendor, product).
//
// `TSRX_TokenListener<Owner>` acts only while its owner is active: a mode's listeners sleep while the mode is not
// shown, a set's or a controller's always act. `TSRX_TypedTokenListener` reads a token's fields through its token
// type and hands them to one member of the owner; a token too short for those fields is dropped here, in one place.
#pragma once

#include "platform/srx/SZunSDSToken.h"
#include "platform/srx/TSDSName.h"

#include <cstdint>
#include <tuple>

class TSRX_TokenListenerBase {
public:
    TSRX_TokenListenerBase(const TSDSName& source, std::uint32_t tokenClass, std::uint32_t id, std::uint32_t vendor,
                           std::uint32_t product, std::uint16_t one, std::uint16_t flag, std::uint32_t thousand)
        : mSource(source)
        , mClass(tokenClass)
        , mId(id)
        , mVendor(vendor)
        , mProduct(product)
        , mOne(one)
        , mFlag(flag)
        , mThousand(thousand) {}
    TSRX_TokenListenerBase(const TSRX_TokenListenerBase&) = delete;
    TSRX_TokenListenerBase& operator=(const TSRX_TokenListenerBase&) = delete;
    virtual ~TSRX_TokenListenerBase() = default;

    virtual void HandleToken(const SZunSDSToken& token) = 0;

    const TSDSName& GetSource() const { return mSource; }
    std::uint32_t GetClass() const { return mClass; }
    std::uint32_t GetID() const { return mId; }
    std::uint32_t GetVendor() const { return mVendor; }
    std::uint32_t GetProduct() const { return mProduct; }

private:
    TSDSName mSource;
    std::uint32_t mClass;
    std::uint32_t mId;
    std::uint32_t mVendor;
    std::uint32_t mProduct;
    std::uint16_t mOne;
    std::uint16_t mFlag;
    std::uint32_t mThousand;
};

template <class Owner>
class TSRX_TokenListener : public TSRX_TokenListenerBase {
public:
    TSRX_TokenListener(const TSDSName& source, Owner* owner, std::uint32_t tokenClass, std::uint32_t id,
                       std::uint16_t flag)
        : TSRX_TokenListenerBase(source, tokenClass, id, kTokenVendor, kTokenProduct, 1, flag, 1000)
        , mOwner(owner) {}

    void HandleToken(const SZunSDSToken& token) final {
        if (mOwner->IsActive()) Notify(token);
    }

protected:
    virtual void Notify(const SZunSDSToken& token) = 0;
    Owner* mOwner;
};

// A listener that reads the fields of `TokenT` and calls `Method` of its owner with them, or with a prefix of
// them when the method takes fewer.
template <class Owner, class TokenT, auto Method>
class TSRX_TypedTokenListener : public TSRX_TokenListener<Owner> {
public:
    TSRX_TypedTokenListener(const TSDSName& source, Owner* owner, std::uint16_t flag)
        : TSRX_TokenListener<Owner>(source, owner, TokenT::kClass, TokenT::kId, flag) {}

protected:
    void Notify(const SZunSDSToken& token) override {
        if (auto values = TokenT::Read(token))
            std::apply([this](const auto&... v) { (this->mOwner->*Method)(v...); }, *values);
    }
};

// A listener that keeps the values it was made with, and calls `Method` of its owner with them when its token
// arrives; its fields are not read. With no values kept it only tells that the token arrived.
template <class Owner, auto Method, class... Kept>
class TSRX_KeptValuesListener : public TSRX_TokenListener<Owner> {
public:
    TSRX_KeptValuesListener(const TSDSName& source, Owner* owner, std::uint32_t tokenClass, std::uint32_t id,
                            std::uint16_t flag, Kept... kept)
        : TSRX_TokenListener<Owner>(source, owner, tokenClass, id, flag)
        , mKept(kept...) {}

protected:
    void Notify(const SZunSDSToken& /*token*/) override {
        std::apply([this](const auto&... v) { (this->mOwner->*Method)(v...); }, mKept);
    }

private:
    std::tuple<Kept...> mKept;
};

// The same for one class and id.
template <class Owner, std::uint32_t Class, std::uint32_t Id, auto Method, class... Kept>
class TSRX_NotifyListener : public TSRX_KeptValuesListener<Owner, Method, Kept...> {
public:
    static constexpr std::uint32_t kClass = Class;
    static constexpr std::uint32_t kId = Id;
    TSRX_NotifyListener(const TSDSName& source, Owner* owner, std::uint16_t flag, Kept... kept)
        : TSRX_KeptValuesListener<Owner, Method, Kept...>(source, owner, Class, Id, flag, kept...) {}
};

// The same for one member of a family of ids (one per pan control and side, say): the id is the family's base
// plus an offset given when the listener is made.
template <class Owner, std::uint32_t Class, std::uint32_t Family, auto Method, class... Kept>
class TSRX_FamilyListener : public TSRX_KeptValuesListener<Owner, Method, Kept...> {
public:
    static constexpr std::uint32_t kClass = Class;
    static constexpr std::uint32_t kId = Family;
    TSRX_FamilyListener(const TSDSName& source, Owner* owner, std::uint16_t flag, std::uint32_t id, Kept... kept)
        : TSRX_KeptValuesListener<Owner, Method, Kept...>(source, owner, Class, id, flag, kept...) {}
};
