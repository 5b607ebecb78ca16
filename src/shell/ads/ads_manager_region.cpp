/*
 * Finds out which country the player is in and sets the two region flags from it. WhenStarted asks
 * GetLocation for a record; a fresh cached one is answered at once, otherwise a routine fetches
 * one, caches it and then calls back. When the request fails or no address is set, a fallback
 * record takes its place, so the callback still gets an answer.
 */
#include "platform/base/files.h"
#include "platform/content/settings.h"
#include "platform/services/data_folder.h"
#include "platform/services/http_request.h"
#include "shell/ads/ads_manager.h"
#include "shell/ads/location_record.h"

namespace {

constexpr int secondsInADay = 86400;
constexpr std::string_view GdprCountries[] = {"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR",
                                              "DE", "GR", "HU", "IE", "IT", "LV", "LT", "LU", "MT", "NL",
                                              "PL", "PT", "RO", "SK", "SI", "ES", "SE", "IS", "LI", "NO"};

/// Empty when there is none.
std::string ReadCache() try {
    return Platform::Files::Read(AdsManager::LocationFilePath());
} catch (const std::system_error& failure) {
    // Before the first record is written there is no file, which is normal and needs no warning.
    // Other failures are logged, and the result is empty in both cases.
    if (failure.code() != std::errc::no_such_file_or_directory) {
        Log::Warning("The cached location cannot be read, so it is asked for again: {}", failure.what());
    }
    return {};
}

void WriteCache(const std::string& json) try {
    Platform::DataFolder::KeepClaim();
    Platform::Files::Write(AdsManager::LocationFilePath(), json);
} catch (const std::system_error& failure) {
    // A failed write costs only the cache: the routine goes on to its callback with the record it
    // has.
    Log::Warning("The location was not cached: {}", failure.what());
}

std::string RecordFrom(const Platform::HttpRequest& request) {
    if (request.Error().empty()) return LocationRecord::AppendTimestampToJson(request.Body());
    Log::Error("Failed to get location data: {}", request.Error());
    return LocationRecord::GetFallbackJson();
}

}  // namespace

void AdsManager::WhenStarted() {
    GetLocation([this](const std::string& json) { DecideRegion(json); }, secondsInADay);
}

std::filesystem::path AdsManager::LocationFilePath() { return Platform::DataFolder::Path() / LocationFileName; }

void AdsManager::GetLocation(LocationCallback callback, int frequencyInSeconds) {
    const std::string cached = ReadCache();
    if (LocationRecord::IsFresh(cached, frequencyInSeconds)) return callback(cached);
    StartRoutine(FetchLocationData(std::move(callback)));
}

// Takes the callback by value, since the routine may go on for frames after GetLocation has
// returned.
Routine AdsManager::FetchLocationData(LocationCallback callback) {
    const Platform::ServiceSettings& services = Platform::Settings::Get().services;
    std::string json;
    if (services.geolocationUrl.empty()) {
        // A game may ship without a look-up service. That is a setting, not a fault, so a strict run still passes;
        // the line says why the region comes from the device's language.
        Log::Warning("Failed to get location data: no address is set");
        json = LocationRecord::GetFallbackJson();
    } else {
        Platform::HttpRequest request(services.geolocationUrl, services.geolocationTimeout);
        while (!request.Poll()) co_await NextFrame();
        json = RecordFrom(request);
    }
    // The fallback is cached in the same way as a fetched record.
    WriteCache(json);
    callback(json);
}

void AdsManager::DecideRegion(const std::string& json) {
    const std::string country = LocationRecord::Country(json);
    // DE sets this flag alone and US the other alone, while a country that matches neither, such
    // as GB, leaves both false.
    isGdprRegion = std::ranges::count(GdprCountries, country) > 0;
    isCoppaRegion = country == "US";
    Log::Info("Is GDPR Region: {}", isGdprRegion);
    Log::Info("Is COPPA Region: {}", isCoppaRegion);
}
