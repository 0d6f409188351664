/*
 * Turns the host's purchase reports into coins. onPurcaseSuccess splits a report, finds the pack,
 * refuses malformed or already credited order ids, marks the order in the prefs and then calls
 * Credit. The marks live in the save, not in the object, so they outlast both a restart and
 * ResetStatics.
 */
#include "game/store/BillingManager.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/services/VeltoSdk.h"
#include "game/store/CoinBalance.h"

namespace game {
namespace {

const bool kRegistered = eng::RegisterStaticReset(&BillingManager::ResetStatics);

// The id becomes part of a prefs key and is compared with lines of a saved list, so separators
// such as newlines and semicolons are refused. 96 bytes pass, 97 do not.
bool IsOrderId(std::string_view id) {
    if (id.empty() || id.size() > BillingManager::kMaxOrderIdBytes) return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_' || c == ':';
    });
}

// Host text goes into the log only as a short, printable piece.
std::string Printable(std::string_view text) {
    // The cut counts bytes, and each byte outside printable ASCII becomes its own question mark,
    // so one accented UTF-8 letter shows as several.
    std::string out(text.substr(0, 64));
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) c = '?';
    return out;
}

std::string CreditedOrderKey(std::string_view orderId) {
    return std::string(BillingManager::kCreditedOrderKeyPrefix).append(orderId);
}

bool InEarlierList(std::string_view orderId) {
    const std::string saved = eng::Prefs::Store().GetString(BillingManager::kCreditedOrdersKey, "");
    size_t start = 0;
    // "A1\nB2" is read as "A1" from 0 to 2 and "B2" from 3 to 5; start is then 6 and the loop
    // ends. Whole pieces are compared, so "A" does not match "A1".
    while (start <= saved.size()) {
        const size_t end = std::min(saved.find('\n', start), saved.size());
        if (std::string_view(saved.data() + start, end - start) == orderId) return true;
        start = end + 1;
    }
    return false;
}

bool WasCredited(std::string_view orderId) {
    return eng::Prefs::Store().HasKey(CreditedOrderKey(orderId)) || InEarlierList(orderId);
}

}  // namespace

BillingManager* BillingManager::instance = nullptr;

void BillingManager::ResetStatics() { instance = nullptr; }

void BillingManager::Launch() {
    if (instance) return;
    eng::GameObject::Create(std::string(kObjectName))->AddComponent<BillingManager>();
}

void BillingManager::Awake() {
    // A copy leaves before it registers for messages, so one report is not handled twice.
    if (instance && instance != this) {
        eng::Destroy(&gameObject());
        return;
    }
    instance = this;
    gameObject().name = std::string(kObjectName);
    eng::World::Instance().DontDestroyOnLoad(&gameObject());
    OnMessage("onPurcaseSuccess", [](std::string_view report) { onPurcaseSuccess(report); });
    OnMessage("TamroPlayerdFinished", [](std::string_view) { TamroPlayerdFinished(); });
}

void BillingManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void BillingManager::callBilling(int id) { VeltoSdk::PayFor(id); }

void BillingManager::onPurcaseSuccess(std::string_view report) {
    eng::Log::Info("onPurcaseSuccess " + Printable(report));
    const size_t split = report.find(';');
    const std::string_view productId = report.substr(0, split);
    // All text after the first semicolon is the order id; a second semicolon therefore makes it
    // malformed.
    const std::string_view orderId = split == std::string_view::npos ? std::string_view{} : report.substr(split + 1);
    const int pack = CoinPacks::Index(productId);
    // Returns before anything is saved, so an unknown product does not use up its order id.
    if (pack < 0) {
        eng::Log::Error("onPurcaseSuccess, but goods id return error");
        return;
    }
    if (!orderId.empty()) {
        if (!IsOrderId(orderId)) {
            eng::Log::Error("onPurcaseSuccess, but the order id is malformed; nothing credited");
            return;
        }
        if (WasCredited(orderId)) {
            eng::Log::Warning("order " + std::string(orderId) + " was credited already");
            return;
        }
        // Must come before Credit, whose flush then writes the mark and the coins together.
        eng::Prefs::Store().SetInt(CreditedOrderKey(orderId), 1);
    }
    Credit(COINS_ADD[static_cast<size_t>(pack)]);
}

void BillingManager::TamroPlayerdFinished() { Credit(kFinishedCoins); }

void BillingManager::Credit(int coins) {
    CoinBalance::Add(coins);  // flushes, with the remembered order id
    // Comes after Add, so the notice goes out with the new balance in place.
    CoinBalance::Notify(CoinBalance::All, true);
}

}  // namespace game
