/*
 * Drives the ads manager as an Android game would, against a placeholder network and a clock that
 * the tests move by hand, and checks when requests go out and what reaches the screen. The first
 * fixture's helpers advance the clock, ask for an ad, step frames and report what came, so most
 * tests read as lists of waits. The network has to be started before an ad can come. The second
 * fixture looks up the player's country through a loopback server and compares the answer, the
 * cached file and the log.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "platform/base/files.h"
#include "platform/content/settings.h"
#include "platform/services/application.h"
#include "platform/services/http_request.h"
#include "platform/services/placeholder_ads.h"
#include "platform/services/preferences.h"
#include "shell/ads/ads_manager.h"
#include "support/scene_test.h"

namespace {

using namespace Platform;
using namespace std::chrono_literals;
using testing::Contains;

/// An Android run whose wall clock moves only when the test says so.
class AdsTest : public SceneTest {
protected:
    AdsTest() {
        Host::Current().kind = Host::Kind::Android;
        // The lambda reads the member at every call, so adding to now moves the clock at once.
        // Stepping frames leaves it where it is, which lets a test tell wall time from frame time.
        WallClock::Inject([this] { return now; });
        AdsManager::AutoInit();
    }

    PlaceholderAds& Network() const { return Get<PlaceholderAds>("AdsManager"); }

    void StartNetwork() {
        ads().Initialize();
        Step(2);
    }

    /// Asks for an interstitial as a level does, and closes it if it comes.
    bool InterstitialShowsAfter(std::chrono::seconds wait) {
        now += wait;
        ads().cache_interstitial();
        Step(2);
        ads().ShowInterstitialIfAble();
        Step(2);
        // The script runs only if the card is there. Closing it matters to the next call, which
        // would otherwise find the old card and report an ad that never came.
        return Scene::FindByPath("AdsManager/Card") && PlayScript("tap AdsManager/Card/Close");
    }

    // Counts requests, not videos, so a load that fails still gives true.
    bool VideoIsRequestedAfter(std::chrono::seconds wait) {
        now += wait;
        const int before = Network().loadRequests;
        ads().cache_reward_ad();
        Step(2);
        return Network().loadRequests > before;
    }

    static AdsManager& ads() { return *AdsManager::Instance; }

    // Ten days after the epoch at midnight, which is 864000 seconds: the timestamp found in the
    // location records below.
    WallClock::UtcTime now = std::chrono::sys_days(std::chrono::year(1970) / 1 / 11);
};

TEST_F(AdsTest, InterstitialsKeepTheirSpacingAndTheHourlyCap) {
    EXPECT_FALSE(InterstitialShowsAfter(0s)) << "the network has not started";
    StartNetwork();
    // The clock has not moved since the start, and the first interstitial is allowed 60 seconds
    // after it. That moment is what the preference holds, in ticks of 100 nanoseconds.
    EXPECT_FALSE(InterstitialShowsAfter(0s));
    // 719162 days lie between the year 1 and 1970.
    EXPECT_EQ(Preferences::GetString("cb_alwnxt_ticks"), std::to_string(((719162 + 10) * 86400LL + 60) * 10'000'000));

    // Added up, the tries fall at 59, 60, 179, 180, 300, 420, 3599, 3600 and again 3599 seconds.
    // Ads at 60, 180 and 300 use up the hour's three, so 420 is refused although the spacing has
    // passed. A refused try does not restart the spacing. The last row sets the clock back a
    // second, and the ad comes without waiting out the 120 seconds.
    const std::pair<std::chrono::seconds, bool> tries[] = {{59s, false},   {1s, true},   {119s, false},
                                                           {1s, true},     {120s, true}, {120s, false},
                                                           {3179s, false}, {1s, true},   {-1s, true}};
    for (const auto& [wait, shows] : tries) EXPECT_EQ(InterstitialShowsAfter(wait), shows) << wait.count();
}

TEST_F(AdsTest, TheTwentiethInterstitialIsTheLastOfItsDay) {
    StartNetwork();
    // Neither text is a whole number, and the manager has to carry on regardless. They are written
    // after the start so that the start cannot replace them.
    Preferences::SetString("cb_alwnxt_ticks", "soon");
    Preferences::SetString("DailyInterstitialTimeLeft_Key", "12 monkeys");
    int shown = 0;
    // An hour between tries keeps clear of the spacing and the hourly cap, so only the daily limit
    // can refuse. It still holds at exactly 24 hours and lifts one second later.
    for (int hour = 0; hour <= 24; ++hour) shown += InterstitialShowsAfter(hour == 0 ? 0h : 1h);
    EXPECT_EQ(shown, 20);
    EXPECT_TRUE(InterstitialShowsAfter(1s));
}

TEST_F(AdsTest, RecoverableFailuresAreRetriedAndTwentyStopRequestsForTheHour) {
    StartNetwork();
    ads().cache_interstitial();
    // Each load takes the next code from this queue and fails with it; once the queue is empty,
    // loads succeed.
    Network().loadErrors = {510, 509};
    EXPECT_FALSE(InterstitialShowsAfter(60s));
    // Only frames pass here, not wall time, so the retry's delay runs on frame time: it is not
    // over after 19 seconds but is within 44.
    StepSeconds(19);
    EXPECT_EQ(Network().loadRequests, 1);
    StepSeconds(25);
    EXPECT_EQ(Network().loadRequests, 2);

    // Two requests were made above, so these 18 bring the count to twenty. The remaining tries of
    // the 25 send nothing, and an hour later the empty queue lets the load succeed.
    Network().loadErrors.assign(18, 1035);
    for (int i = 0; i < 25; ++i) EXPECT_FALSE(InterstitialShowsAfter(1s));
    EXPECT_EQ(Network().loadRequests, 20);
    EXPECT_TRUE(InterstitialShowsAfter(1h));
}

TEST_F(AdsTest, AFailedVideoImposesTheCooldownOfItsCode) {
    StartNetwork();
    const std::pair<int, std::chrono::seconds> cooldowns[] = {
        {509, 30s}, {510, 45s}, {524, 300s}, {1023, 60s}, {7, 15s}};
    for (const auto& [code, cooldown] : cooldowns) Network().loadErrors.push_back(code);
    // This request takes the first code. Each successful request in the loop then takes the code
    // that the next pass is about, so the order of the table matters.
    EXPECT_TRUE(VideoIsRequestedAfter(0s));
    for (const auto& [code, cooldown] : cooldowns) {
        // The request is allowed 15 seconds after the listed cooldown has passed: for 509 it is
        // refused at 44 seconds and made at 45.
        EXPECT_FALSE(VideoIsRequestedAfter(cooldown + 14s)) << code;
        EXPECT_TRUE(VideoIsRequestedAfter(1s)) << code;
    }
}

TEST_F(AdsTest, OnlyWatchedVideosAreRewardedThreeAnHour) {
    StartNetwork();
    int rewards = 0;
    // The closed video earns nothing and does not count towards the three either, or the last
    // Watch would find its request refused.
    for (const std::string button : {"Close", "Watch", "Watch", "Watch"}) {
        ASSERT_TRUE(VideoIsRequestedAfter(20s));
        ads().ShowRewardedVideo([&rewards] { ++rewards; });
        ASSERT_TRUE(PlayScript("tap AdsManager/Card/" + button + "\nwait 2"));
    }
    EXPECT_EQ(rewards, 3);
    EXPECT_FALSE(VideoIsRequestedAfter(20s));
    EXPECT_TRUE(VideoIsRequestedAfter(1h));
}

TEST_F(AdsTest, TheBannerShowsOnceLoadedButNeverOnATelevision) {
    Settings::Get().services.bannerAdUnitId = "banner";
    StartNetwork();
    // The television comes first, because a banner left by the other pass would still be on the
    // screen.
    for (const bool isTelevision : {true, false}) {
        Host::Current().isTelevision = isTelevision;
        ads().ShowBanner();
        Step(2);
        EXPECT_EQ(Scene::FindByPath("AdsManager/Banner") == nullptr, isTelevision);
    }
    ads().HideBanner();
    EXPECT_FALSE(Scene::FindByPath("AdsManager/Banner"));
}

TEST_F(AdsTest, TheNetworkHearsTheStoredConsentAndWhetherThePlayerIsAChild) {
    // The timestamp equals the fixture's clock, so the record is fresh. It has to be there before
    // the first frame.
    Files::Write(AdsManager::LocationFilePath(), R"({"country": "us", "timestamp": 864000})");
    Step();
    // An age of -1, with no real age given, counts as a child, and so does 13; 14 is the first
    // that does not.
    for (const auto& [age, isChild] : {std::pair(-1, "true"), {13, "true"}, {14, "false"}}) {
        ads().SetUserAge(age);
        ads().SetupBeforeInitialize();
        EXPECT_EQ(Network().metadata["is_child_directed"], isChild) << age;
    }
    EXPECT_FALSE(Network().hasConsent);
    EXPECT_FALSE(Preferences::HasKey("IsUserConsentGranted"));
}

/// Takes one request on loopback. Without an answer it keeps the caller waiting for as long as it lives.
class OneAnswerServer {
public:
    explicit OneAnswerServer(std::optional<std::string> answer) {
        // The port stays zero, so the system picks a free one, and getsockname reads it back for
        // the url. Without a worker the system still completes the connection from the listen
        // queue, and the caller waits for a reply.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(listener, 1);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
        if (answer) worker = std::thread([this, answer] { Answer(*answer); });
    }

    ~OneAnswerServer() {
        // Shutting the socket down wakes a worker still blocked in accept; otherwise join could
        // wait for ever. The descriptor is closed only after the worker has ended.
        shutdown(listener, SHUT_RDWR);
        if (worker.joinable()) worker.join();
        close(listener);
    }

    std::string url;

private:
    void Answer(const std::string& body) const {
        const int connection = accept(listener, nullptr, nullptr);
        char request[4096];
        recv(connection, request, sizeof request, 0);
        const std::string reply = fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
        // The client may hang up before it has read everything, as with the huge answer below. The
        // flag turns the resulting signal, which would end the process, into an error.
        send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(connection);
    }

    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::thread worker;
};

class LocationTest : public AdsTest {
protected:
    static constexpr std::string_view fallback = R"({"country":"FR","region":null,"timestamp":864000})";

    LocationTest() {
        setenv("LC_ALL", "fr_FR.UTF-8", 1);
        setenv("LANGUAGE", "fr", 1);
        // Keeps requests to the loopback server from being sent through a proxy set in the
        // environment.
        setenv("no_proxy", "127.0.0.1", 1);
    }

    /// What the look-up gives with an empty cache.
    std::string Fetch(const std::string& url) {
        std::filesystem::remove(AdsManager::LocationFilePath());
        Settings::Get().services.geolocationUrl = url;
        std::optional<std::string> answer;
        ads().GetLocation([&answer](const std::string& json) { answer = json; }, 86400);
        // Has no limit of its own: it relies on GetLocation calling back on failure too. The file
        // must then hold just what the callback got, fallback included.
        for (framesWaited = 0; !answer; ++framesWaited) Step();
        EXPECT_EQ(Files::Read(AdsManager::LocationFilePath()), *answer);
        return *answer;
    }

    int framesWaited = 0;
};

TEST_F(LocationTest, WithoutAnAddressTheLanguageDecidesAndTheLogSaysWhyWithoutAnError) {
    Step();
    EXPECT_TRUE(ads().isGdprRegion);
    EXPECT_FALSE(ads().isCoppaRegion);
    EXPECT_EQ(Files::Read(AdsManager::LocationFilePath()), fallback);
    EXPECT_THAT(TakeLog(), Contains(HasSubstr("Failed to get location data: ")));
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(LocationTest, AGoodAnswerIsStampedAndCachedForADay) {
    Step();
    // The temporary server lives until the whole statement ends, so it can answer during the call.
    // The number 5 and the added timestamp both come back as strings.
    const std::string record = Fetch(OneAnswerServer(R"({"country": "US", "zone": 5})").url);
    EXPECT_EQ(record, R"({"country":"US","zone":"5","timestamp":"864000"})");

    // With no address left, only the cache can still produce the record. It does so at 86399
    // seconds and no longer at 86400.
    Settings::Get().services.geolocationUrl.clear();
    for (const auto& [wait, isCached] : {std::pair(86399s, true), {1s, false}}) {
        now += wait;
        std::string answer;
        ads().GetLocation([&answer](const std::string& json) { answer = json; }, 86400);
        EXPECT_EQ(answer == record, isCached);
    }
    // The answer's own timestamp is overwritten where it stands, so it stays first.
    EXPECT_EQ(Fetch(OneAnswerServer(R"({"timestamp": 1, "country": "US"})").url),
              fmt::format(R"({{"timestamp":"{}","country":"US"}})", 864000 + 86400));
}

TEST_F(LocationTest, HugeAbsentAndSlowAnswersGiveTheFallbackWhileFramesGoOn) {
    Step();
    EXPECT_EQ(Fetch(OneAnswerServer(std::string(HttpRequest::maxBodyBytes + 1, ' ')).url), fallback);
    EXPECT_THAT(TakeLog(), Contains("Failed to get location data: The answer is too long"));

    // This server is gone at the end of the statement, so nothing listens on the port any more.
    const std::string deserted = OneAnswerServer(std::nullopt).url;
    EXPECT_EQ(Fetch(deserted), fallback);
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Failed to get location data: ")));

    Settings::Get().services.geolocationTimeout = 0.5f;
    EXPECT_EQ(Fetch(OneAnswerServer(std::nullopt).url), fallback);
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Timeout")));
    // Frames kept running during the half second, so the look-up does not block the loop.
    EXPECT_GT(framesWaited, 5);
}

TEST_F(LocationTest, AMalformedAnswerMeansNoCountryWithOneWarning) {
    const OneAnswerServer server(R"({"country": "US", "place": {}})");
    // Set before any frame is stepped, so that the manager's own first look-up uses it. A French
    // fallback would have given a GDPR region; both flags false show that it is not used for a
    // malformed answer.
    Settings::Get().services.geolocationUrl = server.url;
    while (!std::filesystem::exists(AdsManager::LocationFilePath())) Step();
    EXPECT_THAT(TakeLog(),
                ElementsAre(HasSubstr("Error appending timestamp"), "Is GDPR Region: false", "Is COPPA Region: false"));
}

}  // namespace
