#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Platform {

/// The end of an error message about a wrong name: `; did you mean "x"?` with the nearest of `valid`, or nothing
/// when there are none or the nearest is too far off to be what was meant.
std::string DidYouMean(std::string_view wrong, std::span<const std::string> valid);

/// The end of a dotted `name` with as many parts as `written`, to hold a wrong name against: "ThePlayer.Swim" of
/// "Corvane.TaldorEngine.ThePlayer.Swim" for "ThePlayer.Swimm".
std::string NameLike(std::string_view name, std::string_view written);

/// `text` as a message quotes it: whole if short, else its start and its length, so that a name of millions of
/// letters makes a line of the usual size.
std::string Shortened(std::string_view text);

}  // namespace Platform
