#pragma once
#include "ads/AdsManager.h"
#include "ads/AdsTestSupport.h"
#include "ads/BreakAdsInterstitial.h"
#include "ads/CoreRig.h"
#include "ads/Level1AdMediation.h"
#include "ads/Level2AdMediation.h"
#include "ads/Level3AdMediation.h"
#include "ads/NetConfigsSO.h"
#include "ads/native/NativeBannerManager.h"
#include "ads/native/NativeManager.h"
#include "engine/testing/World.h"

namespace adstest {

// The advert front on its object, with its three cores, the native managers and the
// break countdown, wired to the scripted SDKs, in a headless engine at 60 frames a
// second. The front runs its own queue, one action a frame, as in the game.
struct FrontRig {
    FakeMediationSdk mediation;
    FakeDirectSdk direct;
    RecordingAnalytics analytics;
    NetConfigsSO configs;
    engine::testing::World world;
    AdsManager* front = nullptr;
    engine::GameObject* object = nullptr;

    FrontRig() {
        object = &world.Spawn("AdsManager");
        front = &object->AddComponent<AdsManager>();
        front->MaxMediationIns = &object->AddComponent<Level1AdMediation>();
        front->MaxVsAdmobFloorIns = &object->AddComponent<Level2AdMediation>();
        front->MaxVsAdmobFloorVsCollapIns = &object->AddComponent<Level3AdMediation>();
        front->NativeNormalManagerIns = &object->AddComponent<Native_custom::NativeManager>();
        front->NativeBannerManagerIns = &object->AddComponent<Native_custom::NativeBannerManager>();
        object->AddComponent<BreakAdsInterstitial>().Connect(&configs);
        AdsManager::Links links;
        links.mediation = &mediation;
        links.direct = &direct;
        links.configs = &configs;
        links.analytics = &analytics;
        front->Connect(links);
    }

    // The configuration applied and the adverts started, both SDKs initialised.
    void Start(const NetworkInfor& net, const StructAdsConfig& config) {
        front->netInfor = net;
        front->adsConfig = config;
        direct.initialised = true;
        AdsManager::InitMediation();
        if (mediation.listener) mediation.Initialised();
        Drain();
    }

    void Frames(int n) { world.StepFrames(n); }
    // Frames until the front's queue is empty.
    void Drain() {
        for (int guard = 0; front->queuedCallbacks() > 0 && guard < 1000; ++guard) world.Step();
    }
    int Shows(AdFormat format) const { return mediation.Count("show", format); }
};

inline NetworkInfor Mediation(int typeMediation = 0) {
    NetworkInfor net = Network();
    net.typeMediation = typeMediation;
    return net;
}

// Interstitials on, with the given placements; no floor, no decrease.
inline StructAdsConfig Placements(std::vector<InterstitialInfor> entries) {
    StructAdsConfig config;
    config.isEnableInterstitial = true;
    config.interstitial = std::move(entries);
    return config;
}

} // namespace adstest
