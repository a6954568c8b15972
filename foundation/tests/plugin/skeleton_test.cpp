// Loading plug-ins built on the skeleton: activation, the two set-up levels and their refusals.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/tests/module_fixture.h"
#include "win32/standin.h"
#include "xtapi/messages.h"
#include "xtapi/status.h"

namespace foundation_test {
namespace {

using SkeletonTest = ModuleTest;

// Every plug-in acquires 120 host tables and then 20 services before any component, so the
// component references start at call 141.
constexpr int32_t kAllTables = 120;
constexpr int32_t kAllServices = 20;

// The result points into the vector passed in, which is why each test keeps its own copy of
// host().plugins() alive while using the pointer.
const host::PluginInfo* pluginWithId(const std::vector<host::PluginInfo>& plugins, xt::PluginId id)
{
    auto found = std::find_if(plugins.begin(), plugins.end(), [id](const host::PluginInfo& p) { return p.id == id; });
    return found == plugins.end() ? nullptr : &*found;
}

// Counts handlers across the five messages every menu module registers, so each loaded menu module
// adds 5 and a refused one adds 0.
size_t registeredMessageHandlers(host::Host& host)
{
    size_t count = 0;
    for (int32_t message : {xt::QuitMessage, xt::LanguageMessage, xt::MenuSetupMessage, xt::MenuUpdateMessage,
             xt::MenuCommandMessage})
        count += host.handlerCount(message);
    return count;
}

// Three menu modules each register five handlers, which gives 3 menu-setup handlers and 15 in all.
TEST_F(SkeletonTest, LoadsAndRegistersHandlersAndWindowCallbacks)
{
    const auto results = load({kCellora, kHighSibling, kLowSibling});
    for (const auto& result : results)
        EXPECT_TRUE(result.loaded) << result.message;
    EXPECT_EQ(host().handlerCount(xt::MenuSetupMessage), 3u);
    EXPECT_EQ(registeredMessageHandlers(host()), 15u);

    const std::vector<host::PluginInfo> plugins = host().plugins();
    const host::PluginInfo* cellora = pluginWithId(plugins, xt::fourCC("BBR4"));
    ASSERT_NE(cellora, nullptr);
    EXPECT_EQ(cellora->windowIdCount, 6);
    // Cellora reserves its ids as one block, so all six must sit at consecutive ids starting from
    // its base.
    EXPECT_GE(cellora->windowIdBase, xt::kFirstWindowId);
    for (int32_t offset = 0; offset < 6; ++offset)
        EXPECT_TRUE(host().hasWindowCallback(cellora->windowIdBase + offset)) << offset;
    // The high sibling reserves its two ids one at a time.
    const host::PluginInfo* high = pluginWithId(plugins, xt::fourCC("BBRq"));
    ASSERT_NE(high, nullptr);
    EXPECT_TRUE(host().hasWindowCallback(high->windowIdBase));
    EXPECT_TRUE(host().hasWindowCallback(high->windowIdBase + 1));
}

TEST_F(SkeletonTest, AComponentIsAcquiredAtEachOfItsReferences)
{
    // The low sibling asks for "QRkP" at five references, after its tables and services.
    const auto results = load({kLowSibling});
    ASSERT_TRUE(results[0].loaded) << results[0].message;
    // The low sibling's component is asked for at five references, so AcquireHostInterface runs
    // 120 + 20 + 5 = 145 times, while each lookup call runs only once.
    EXPECT_EQ(host().faults().callCount("AcquireHostInterface"), kAllTables + kAllServices + 5);
    EXPECT_EQ(host().faults().callCount("FindPlugin"), 1);
    EXPECT_EQ(host().faults().callCount("HostRecordSlot14"), 1);

    // A new host resets the fault counters. Failing call 145, the fifth reference, is enough to
    // refuse the whole set-up.
    makeHost();
    host().faults().failNth("AcquireHostInterface", kAllTables + kAllServices + 5);
    EXPECT_FALSE(load({kLowSibling})[0].loaded) << "the last of the five references is missing";
}

struct OfferCase {
    uint32_t answer;
    bool loaded;
};

TEST_F(SkeletonTest, OnlyTheLowByteOfTheOffersAnswerCounts)
{
    // Only the low byte of the host's answer is read: 0x100 and 0xFFFFFF00 both give 0 and are
    // refused, while 0x01 and 0x201 both give 1 and load.
    const OfferCase cases[] = {
        {0x100, false},       // nonzero, but its low byte is 0: a refusal
        {0xFFFFFF00, false},
        {0x01, true},
        {0x201, true},
    };
    for (const OfferCase& c : cases) {
        host::HostOptions options;
        options.offerAnswer = c.answer;
        makeHost(options);
        const auto results = load({kCellora});
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].loaded, c.loaded) << std::hex << c.answer;
        if (!c.loaded) {
            EXPECT_EQ(results[0].status, xt::kStatusRefused) << std::hex << c.answer;
        }
        // A refused offer must register none of Cellora's five handlers.
        EXPECT_EQ(registeredMessageHandlers(host()), c.loaded ? 5u : 0u) << std::hex << c.answer;
    }
}

TEST_F(SkeletonTest, ASetUpCallbackTheHostRefusesIsNamedAndTheOthersLoad)
{
    struct Case {
        const char* call;
        const char* reason;
    };
    // Failing either set-up callback registration must refuse Cellora with a message that names
    // the level. The low sibling, loaded after it, is unaffected, so its item is the only menu
    // line.
    const Case cases[] = {
        {"RegisterSetupCallback", "the host refused its level-200 set-up callback"},
        {"RegisterServiceSetupCallback", "the host refused its level-300 set-up callback"},
    };
    for (const Case& c : cases) {
        makeHost();
        host().faults().failNth(c.call, 1);
        const auto results = load({kCellora, kLowSibling});
        EXPECT_FALSE(results[0].loaded) << c.call;
        EXPECT_EQ(results[0].message, std::string("plug-in \"TestCellora.xnt\" refused at activation (status 0x51000401): ") + c.reason);
        EXPECT_TRUE(results[1].loaded) << results[1].message;
        EXPECT_EQ(host().plugins().size(), 1u) << c.call;
        host().startSession();
        EXPECT_EQ(host().menuLines(), (std::vector<std::string>{"VORNE > Low Sibling..."})) << c.call;
    }
}

// Each function of the set-up records that fails leaves the plug-in out, named, and the others load.
TEST_F(SkeletonTest, ASetUpRecordCallTheHostFailsLeavesThePlugInOut)
{
    // Cellora is first in the load list, so failing the first call of each kind always hits
    // Cellora and never the low sibling.
    for (const char* call : {"OfferPlugin", "ReserveWindowIds", "NewServiceId", "PublishService"}) {
        makeHost();
        host().faults().failNth(call, 1);
        const auto results = load({kCellora, kLowSibling});
        ASSERT_EQ(results.size(), 2u);
        EXPECT_FALSE(results[0].loaded) << call;
        EXPECT_TRUE(results[0].message.starts_with("plug-in \"TestCellora.xnt\" ")) << call << ": " << results[0].message;
        EXPECT_TRUE(results[1].loaded) << call << ": " << results[1].message;
    }
}

TEST_F(SkeletonTest, ABadRegistrationRecordIsRefusedWithNothingRegistered)
{
    host::HostOptions options;
    // These registration words are meant to fail the record check. The check's own status must be
    // reported as kStatusRefused, and no table may be requested afterwards.
    options.registrationWords = {11, 295, 0x40C70014};
    makeHost(options);
    const auto results = load({kCellora});
    EXPECT_FALSE(results[0].loaded);
    EXPECT_EQ(results[0].status, xt::kStatusRefused) << "the record check's own status stays inside";
    EXPECT_EQ(registeredMessageHandlers(host()), 0u);
    EXPECT_EQ(host().faults().callCount("AcquireHostInterface"), 0) << "no table is asked for after a bad record";
}

TEST_F(SkeletonTest, AFailedAcquisitionStopsTheSetUpWithNothingRegistered)
{
    // Cellora acquires 120 tables, 20 services and one component, in that order.
    const int32_t failing[] = {1, 60, kAllTables, kAllTables + 1, kAllTables + kAllServices,
        kAllTables + kAllServices + 1};
    for (int32_t n : failing) {
        makeHost();
        host().faults().failNth("AcquireHostInterface", n);
        const auto results = load({kCellora});
        EXPECT_FALSE(results[0].loaded) << n;
        EXPECT_EQ(results[0].status, xt::kStatusRefused) << n;
        EXPECT_EQ(host().faults().callCount("AcquireHostInterface"), n) << "the first failure ends the requests";
        EXPECT_EQ(registeredMessageHandlers(host()), 0u) << n;
    }
}

TEST_F(SkeletonTest, AMissingComponentRefusesTheSetUp)
{
    // A component lookup failing at either of its two host calls refuses the set-up just as a
    // failed acquisition does.
    for (const char* call : {"FindPlugin", "HostRecordSlot14"}) {
        makeHost();
        host().faults().failNth(call, 1);
        const auto results = load({kCellora});
        EXPECT_FALSE(results[0].loaded) << call;
        EXPECT_EQ(results[0].status, xt::kStatusRefused) << call;
        EXPECT_EQ(registeredMessageHandlers(host()), 0u) << call;
    }
}

TEST_F(SkeletonTest, AFailedReservationStopsBeforeTheServiceIsPublished)
{
    makeHost();
    host().faults().failNth("ReserveWindowIds", 1);
    auto results = load({kCellora});
    EXPECT_FALSE(results[0].loaded);
    EXPECT_EQ(host().faults().callCount("NewServiceId"), 0);
    EXPECT_EQ(host().faults().callCount("PublishService"), 0);
    EXPECT_EQ(registeredMessageHandlers(host()), 0u);

    // Ids reserved one at a time: the first failure ends the reservations.
    makeHost();
    host().faults().failNth("ReserveWindowIds", 1);
    results = load({kHighSibling});
    EXPECT_FALSE(results[0].loaded);
    EXPECT_EQ(host().faults().callCount("ReserveWindowIds"), 1);
}

TEST_F(SkeletonTest, AServiceThatCannotBePublishedRefusesTheSetUp)
{
    for (const char* call : {"NewServiceId", "PublishService"}) {
        makeHost();
        host().faults().failNth(call, 1);
        const auto results = load({kCellora});
        EXPECT_FALSE(results[0].loaded) << call;
        EXPECT_EQ(results[0].status, xt::kStatusRefused) << call;
        EXPECT_EQ(registeredMessageHandlers(host()), 0u) << call;
    }
}

TEST_F(SkeletonTest, AServiceBlockThatCannotBeAllocatedRefusesTheSetUp)
{
    makeHost();
    // The low sibling publishes first, so the block is the first allocation of its set-up.
    win32::failAllocation(1);
    const auto results = load({kLowSibling});
    EXPECT_FALSE(results[0].loaded);
    EXPECT_EQ(results[0].status, xt::kStatusRefused);
    EXPECT_EQ(host().faults().callCount("PublishService"), 0);
}

TEST_F(SkeletonTest, TheLanguageCodeIsKeptExactlyAsSent)
{
    // Codes are sent as int16_t but shown unsigned: -1 must appear as 65535, while 300 stays 300.
    const int16_t codes[] = {0, 1, 7, 300, -1};
    for (int16_t code : codes) {
        host::HostOptions options;
        options.languageCode = code;
        makeHost(options);
        load({kCellora});
        host().startSession();
        ASSERT_TRUE(host().chooseMenuItem("VORNE > Cellora..."));
        ASSERT_FALSE(host().messageBoxes().empty());
        EXPECT_EQ(host().messageBoxes().back().text,
            "Cellora... chosen, language " + std::to_string(static_cast<uint16_t>(code)));
    }
}

// EXPECT_EXIT runs the lambda in a child process, so the module kept mapped there cannot affect
// the other tests. The child exits with 2 if dlopen fails, 1 for the first host that fails, and 0
// only after all ten hosts succeed.
TEST_F(SkeletonTest, AModuleKeptLoadedIsSetUpAfreshByEachNewHost)
{
    // A process may keep the module mapped while hosts come and go (the fuzzers do): each host's set-up
    // binds that host's tables, ids and components and builds its menu, never leaning on what a host
    // already gone gave it. The module stays
    // mapped in a process of its own, so that the other tests load it fresh.
    const auto setUpByTenHosts = [this] {
        // RTLD_NODELETE keeps the module mapped even after each host unloads it, so all ten hosts
        // set up the same mapped copy.
        if (!dlopen(testModule(kLowSibling).c_str(), RTLD_NOW | RTLD_NODELETE))
            std::exit(2);
        for (int hostNumber = 1; hostNumber <= 10; ++hostNumber) {
            makeHost();
            const auto results = load({kLowSibling});
            const std::vector<host::PluginInfo> plugins = host().plugins();
            const host::PluginInfo* low = pluginWithId(plugins, xt::fourCC("BBR#"));
            // Each host must load the module, list it, and see a callback at its own window base.
            if (results.size() != 1 || !results[0].loaded || !low || !host().hasWindowCallback(low->windowIdBase)) {
                std::fprintf(stderr, "host %d: %s\n", hostNumber, results.empty() ? "" : results[0].message.c_str());
                std::exit(1);
            }
            host().startSession();
            // Each new host must build its own menu, holding exactly the one line.
            if (host().menuLines() != std::vector<std::string>{"VORNE > Low Sibling..."}) {
                std::fprintf(stderr, "host %d: no \"VORNE\" menu of its own\n", hostNumber);
                std::exit(1);
            }
        }
        std::exit(0);
    };
    EXPECT_EXIT(setUpByTenHosts(), ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace foundation_test
