/*
 * Types a label out by fading in the quad of one character after another, and moves the quads of
 * linked spans for effects such as jitter and waves. BeginTextEffects must come first: it hides
 * the text and saves the resting positions in `oldVertices`. Each frame then runs the typing and
 * after it the effects, so an effect overrides the offset that the fade gave a character. Offsets
 * are measured from the saved positions and so do not add up over time.
 */
#include "presentation/text/text_effects.h"

#include <charconv>
#include <numbers>

#include "core/utility/clock.h"
#include "core/utility/find_interface.h"

namespace Corvane {
namespace {

// A visible character takes four vertices in a row, at the same indices in positions and colours.
constexpr int verticesPerQuad = 4;
constexpr int opaque = 255;
/// Past any rate, so that the first frame of typing raises the typing event.
constexpr float firstTypingEvent = 10000;

/// Leaves `number` as it is unless all of the text is one.
void ReadNumber(std::string_view text, float& number) {
    float parsed = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), parsed);
    // The whole text must be used up, so "2s" is refused, as is an empty text. std::from_chars
    // also accepts "inf" and "nan", which the last test keeps out.
    if (error == std::errc() && end == text.end() && std::isfinite(parsed)) number = parsed;
}

// "pause2" gives "2". Without a digit the result is empty, and ReadNumber then keeps the earlier
// value.
std::string DigitsOf(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char letter) { return letter < '0' || letter > '9'; });
    return digits;
}

// Each axis is drawn by itself, so a strength of 3 gives a point in the square from -3 to 3.
Vector2 RandomOffset(float strength) { return Vector2{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)} * strength; }

}  // namespace

DESCRIBE(TextEffects, Component,
         FIELDS(text, startOnEnable, typewriterFade, typewriterSpeed, typewriterWobble, wobble, waveSpeed, wavePhase,
                waveStrength, waveSpeedX, wavePhaseX, waveStrengthX, jitterStrength, jitterRate, distortionStrength,
                distortionRate, worldEffect, typingRate, onTyping, onComplete, oldVertices, currentCharacter,
                characterRange, distortionCounter, pauseCounter, pauseLimit, speedOrigin, jitterCounter, typingCounter,
                counter, typeWriterOn, pauseTypeWriter),
         METHODS(BeginTextEffects));

void TextEffects::WhenCreated() {
    // Speed tags overwrite typewriterSpeed while typing, so the starting value is kept for
    // BeginTextEffects to restore.
    if (!speedOrigin) speedOrigin = typewriterSpeed;
}

void TextEffects::WhenEnabled() {
    if (startOnEnable) BeginTextEffects();
}

void TextEffects::BeginTextEffects() {
    if (!dialogueRef) dialogueRef = FindInterface<ITypeWriterComplete>(Owner());
    if (dialogueRef) dialogueRef->TypingCommence();
    if (!text) text = Owner().Find<Platform::TextLabel>();
    if (!text) return Log::Warning("{}: Text Mesh is not ready", Owner().Path());

    // Done before the positions are copied, so that they belong to the text as it now stands.
    text->RegenerateMesh();
    text->SetAlpha(0);
    oldVertices = text->Mesh().positions;
    // An empty text has no last character to finish on, so Tick uses this to report the end.
    beganEmpty = CharacterCount() == 0;
    hasBegun = typeWriterOn = true;
    pauseTypeWriter = false;
    currentCharacter = characterRange = 0;
    counter = pauseCounter = 0;
    typingCounter = firstTypingEvent;
    typewriterSpeed = speedOrigin.value_or(typewriterSpeed);
}

void TextEffects::EachFrame() {
    if (!hasBegun || !text) return;
    TypeWriter();
    Effects();
}

void TextEffects::TypeWriter() {
    if (pauseTypeWriter) WaitOutPause();
    if (typeWriterOn && !pauseTypeWriter) AnnounceTyping();
    // A speed of 10 gives a tick of 0.01, and a speed of 1 gives 0.1.
    const float tickLength = (10 - typewriterSpeed) * 0.01f + 0.01f;
    // Ticks go on during a pause: characters already in the window finish their fade, and only the
    // widening stops.
    if (typeWriterOn && Clock::Timer(counter, tickLength) && Tick()) Complete();
}

void TextEffects::WaitOutPause() {
    if (!Clock::Timer(pauseCounter, pauseLimit)) return;
    pauseTypeWriter = false;
    // The tag that caused the pause stands just past the window. Without this step Effects would
    // meet it again in the same frame and start the pause anew.
    WidenWindow();
}

void TextEffects::AnnounceTyping() {
    if (!Clock::Timer(typingCounter, typingRate)) return;
    Transform& own = GetTransform();
    onTyping.Raise(ImpactPacket::impact.Set(worldEffect, own, nullptr, own.PositionXY(), nullptr, {}, 1, 0));
}

// Fades every character from `currentCharacter` to `characterRange` by one step, then widens the
// window by one. With a fade of 5, a character needs five ticks, so the window has reached
// character 4 when character 0 is done. Returns true when the last character is out.
bool TextEffects::Tick() {
    const int count = CharacterCount();
    for (int i = currentCharacter; i <= characterRange && i < count; ++i) {
        if (i > 0) ShowFirstQuad();
        // A character without a quad, such as a blank, counts as out at once.
        const std::optional<int> vertex = FirstVertexOf(i);
        const bool isOut = !vertex || FadeIn(*vertex);
        // Only the first character of the window moves its lower end, so one that finishes early
        // waits for those before it.
        if (isOut && i == currentCharacter && ++currentCharacter == count) return true;
    }
    if (!pauseTypeWriter) WidenWindow();
    return beganEmpty;
}

/// A text that begins with a blank would otherwise fade its first letter in while the ones after it type: that
/// letter is shown at once instead, as soon as the typing has passed the first character.
void TextEffects::ShowFirstQuad() {
    if (std::ssize(oldVertices) < verticesPerQuad || text->Mesh().colors.size() < verticesPerQuad) return;
    // Any alpha above 0 means that the first quad has begun its own fade, which is left alone.
    if (text->Mesh().colors[0].a != 0) return;
    SetAlpha(0, opaque);
    SetVertices(0, {});
}

bool TextEffects::FadeIn(int firstVertex) {
    // A fade of 0 shows the character at once; a negative one takes the smallest step.
    const int step = typewriterFade == 0 ? opaque : std::max(typewriterFade > 0 ? opaque / typewriterFade : 0, 1);
    const int alpha = std::min(text->Mesh().colors[firstVertex].a + step, opaque);
    SetAlpha(firstVertex, static_cast<std::uint8_t>(alpha));
    // Half a sine wave over the fade: the character is furthest from its place at half alpha and
    // back in it at full.
    SetVertices(firstVertex, {0, std::sin(std::numbers::pi_v<float> * alpha / opaque) * typewriterWobble});
    return alpha == opaque;
}

void TextEffects::WidenWindow() {
    // Stops at the last index, and stays at 0 for an empty text.
    if (characterRange + 1 < CharacterCount()) ++characterRange;
}

void TextEffects::Complete() {
    // Cleared before the event, so that a listener that begins a new text does not have its typing
    // switched off.
    typeWriterOn = false;
    onComplete.Raise();
    if (dialogueRef) dialogueRef->TypingComplete();
}

void TextEffects::Effects() {
    for (const Platform::TextLink& link : text->Mesh().links) {
        if (link.id == "jitter") {
            Jitter(link);
        } else if (link.id == "wobble") {
            Wobble(link);
        } else if (link.id == "distortion") {
            Distortion(link);
        } else if (link.id == "wave") {
            Wave(link, {0, waveStrength}, waveSpeed, wavePhase);
        } else if (link.id == "waveX") {
            Wave(link, {waveStrengthX, 0}, waveSpeedX, wavePhaseX);
        } else if (!pauseTypeWriter && link.firstCharacter == characterRange + 1) {
            // A tag is obeyed when its first character is the next to enter the window, so a pause
            // holds that character back. It is not read during the pause, since each reading
            // resets pauseCounter.
            ObeyTypingTag(link.id);
        }
    }
}

void TextEffects::ObeyTypingTag(std::string_view id) {
    constexpr std::string_view speed = "speed";
    // Tested first, so an id that holds both words is a pause.
    if (id.find("pause") != id.npos) {
        pauseTypeWriter = true;
        pauseCounter = 0;
        ReadNumber(DigitsOf(id), pauseLimit);
    } else if (const std::size_t place = id.find(speed); place != id.npos) {
        // All that follows the word must be a number: "speed2.5" sets 2.5, while "speed=2" changes
        // nothing.
        ReadNumber(id.substr(place + speed.size()), typewriterSpeed);
    }
}

template <class Visit>
void TextEffects::ForEachQuad(const Platform::TextLink& link, Visit visit) {
    for (int i = link.firstCharacter; i < link.firstCharacter + link.characterCount; ++i) {
        // Characters without a quad are left out, so a visitor can use four vertices from the
        // given one in `oldVertices`.
        if (const std::optional<int> vertex = FirstVertexOf(i)) visit(i, *vertex);
    }
}

void TextEffects::Jitter(const Platform::TextLink& link) {
    if (!Clock::Timer(jitterCounter, jitterRate)) return;
    // One offset for the whole quad keeps the letter's shape, and it stays until the timer is next
    // due.
    ForEachQuad(link, [&](int, int vertex) { SetVertices(vertex, RandomOffset(jitterStrength)); });
}

void TextEffects::Wobble(const Platform::TextLink& link) {
    ForEachQuad(link, [&](int character, int vertex) {
        // `wobble` sets both the pace and the lag between neighbours: at 2, each character is 2
        // radians ahead of the one before it, on a circle of radius 1.
        const float angle = (Time::Now() + character) * wobble;
        SetVertices(vertex, {std::sin(angle), std::cos(angle)});
    });
}

void TextEffects::Distortion(const Platform::TextLink& link) {
    if (!Clock::Timer(distortionCounter, distortionRate)) return;
    ForEachQuad(link, [&](int, int vertex) {
        for (int corner = vertex; corner < vertex + verticesPerQuad; ++corner) {
            // Each corner gets an offset of its own, so the letter is bent and not just moved.
            text->EditMesh().positions[corner] = oldVertices[corner] + Vector3(RandomOffset(distortionStrength));
        }
    });
}

void TextEffects::Wave(const Platform::TextLink& link, Vector2 reach, float speed, float phase) {
    ForEachQuad(link, [&](int, int vertex) {
        // `reach` chooses the axis. The phase comes from the saved x, so a sideways wave does not
        // feed on its own movement.
        SetVertices(vertex, reach * std::sin(Time::Now() * speed + oldVertices[vertex].x * phase));
    });
}

std::optional<int> TextEffects::FirstVertexOf(int character) const {
    if (character >= CharacterCount()) return std::nullopt;
    const Platform::TextCharacter& info = text->Mesh().characters[character];
    // The size test covers a mesh that has grown since the positions were saved.
    if (!info.visible || info.firstVertex + verticesPerQuad > std::ssize(oldVertices)) return std::nullopt;
    return info.firstVertex;
}

void TextEffects::SetVertices(int firstVertex, Vector2 offset) {
    std::vector<Vector3>& positions = text->EditMesh().positions;
    // The offset replaces the last one, so when two effects cover a character, the later write
    // wins.
    for (int i = firstVertex; i < firstVertex + verticesPerQuad; ++i) positions[i] = oldVertices[i] + Vector3(offset);
}

void TextEffects::SetAlpha(int firstVertex, std::uint8_t alpha) {
    std::vector<Color32>& colors = text->EditMesh().colors;
    for (int i = firstVertex; i < firstVertex + verticesPerQuad; ++i) colors[i].a = alpha;
}

}  // namespace Corvane
