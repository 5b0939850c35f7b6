#pragma once
#include <memory>

#include "ads/AdsTestSupport.h"
#include "ads/NetConfigsSO.h"
#include "ads/NetworkInfor.h"
#include "ads/OpenAppAdAdmob.h"
#include "engine/testing/World.h"

namespace adstest {

// One ad core on the advert front's object, wired to the fakes, in a headless engine
// stepped at 60 frames a second.
template <class Core>
struct CoreRig {
    // The fakes outlive the engine: the core lets go of them when its object goes.
    FakeHost host;
    FakeMediationSdk mediation;
    FakeDirectSdk direct;
    NetConfigsSO configs;
    engine::testing::World world;
    Core* core = nullptr;
    OpenAppAdAdmob* openApp = nullptr;

    CoreRig() {
        engine::GameObject& object = world.Spawn("AdsManager");
        core = &object.AddComponent<Core>();
        core->Connect({&host, &mediation, &direct, nullptr, &configs});
    }

    // The direct app-open advert on a scene object of its own.
    OpenAppAdAdmob& AddOpenAppAdmob() {
        openApp = &world.Spawn("OpenAppAdAdmob").AddComponent<OpenAppAdAdmob>();
        openApp->Connect(&host, &direct, &configs);
        core->Connect({&host, &mediation, &direct, openApp, &configs});
        return *openApp;
    }

    // Init with `net`, both SDKs initialised, first loads asked for.
    void Start(const NetworkInfor& net) {
        direct.initialised = true;
        core->Init(net);
        mediation.Initialised();
        host.RunQueue();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Step();
            host.RunQueue();
        }
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60.f + 0.5f)); }
};

inline NetworkInfor Network(std::vector<float> interFloors = {}, std::vector<float> rewardFloors = {}) {
    NetworkInfor net;
    net.maxInforIns = {"key", "oa", "fa", "rw", "bn"};
    for (float f : interFloors) net.admobInforIns.listInterstitialIds.push_back({"i" + std::to_string(int(f * 10)), f});
    for (float f : rewardFloors) net.admobInforIns.listRewardIds.push_back({"r" + std::to_string(int(f * 10)), f});
    net.admobInforIns.maxJump = 3;
    net.admobInforIns.enableInterstitialFloor = true;
    net.admobInforIns.enableRewardFloor = true;
    net.admobInforIns.bannerCollapIdHi = "hi";
    net.admobInforIns.bannerCollapIdMe = "me";
    net.admobInforIns.bannerCollapId = "all";
    net.admobInforIns.isUseCollapFloor = true;
    net.admobInforIns.refreshCollapTime = 60;
    return net;
}

} // namespace adstest
