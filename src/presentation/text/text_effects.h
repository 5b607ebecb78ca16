#pragma once

#include "core/events/impact_packet.h"
#include "platform/ui/graphics/text_label.h"

namespace Corvane {

/// For a component that wants to know when the typewriter on its object starts and ends.
class ITypeWriterComplete {
public:
    virtual void TypingComplete() = 0;
    virtual void TypingCommence() = 0;

protected:
    ~ITypeWriterComplete() = default;
};

/// Types a label's text out, and keeps the characters inside its links moving.
///
/// The links `jitter`, `wobble`, `distortion`, `wave` and `waveX` move their characters. `<link=pause2>` holds the
/// typing for that many whole seconds before its first character, and `<link=speed7.5>` changes the speed from there
/// on.
class TextEffects final : public Component {
    DESCRIBED(TextEffects);

public:
    Ref<Platform::TextLabel> text;  ///< By default the one on its object.
    bool startOnEnable = true;
    int typewriterFade = 5;        ///< Ticks that a character takes to become opaque.
    float typewriterSpeed = 5.5f;  ///< At 10 a tick lasts 0.01 s, and each step below adds as much.
    float typewriterWobble = 2;    ///< How high a character hops while it fades in.

    float wobble = 1;  ///< Radians a second.
    float waveSpeed = 2;
    float wavePhase = 0.01f;
    float waveStrength = 1;
    float waveSpeedX = 2;
    float wavePhaseX = 0.01f;
    float waveStrengthX = 1;
    float jitterStrength = 1;
    float jitterRate = 0.01f;  ///< Seconds between moves.
    float distortionStrength = 1;
    float distortionRate = 0.1f;

    Name worldEffect;
    float typingRate = 1;  ///< Seconds between two `onTyping`.
    EventEffect onTyping;
    Event<> onComplete;

    /// Starts typing from the first character.
    void BeginTextEffects();

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void EachFrame() override;

    void TypeWriter();
    void WaitOutPause();
    void AnnounceTyping();
    /// True when the last character is out.
    bool Tick();
    void ShowFirstQuad();
    /// True once the character is opaque.
    bool FadeIn(int firstVertex);
    void WidenWindow();
    void Complete();

    void Effects();
    void ObeyTypingTag(std::string_view id);
    void Jitter(const Platform::TextLink& link);
    void Wobble(const Platform::TextLink& link);
    void Distortion(const Platform::TextLink& link);
    void Wave(const Platform::TextLink& link, Vector2 reach, float speed, float phase);

    int CharacterCount() const { return static_cast<int>(text->Mesh().characters.size()); }
    /// Empty for a character that has no quad, or had none when the typing began.
    std::optional<int> FirstVertexOf(int character) const;
    template <class Visit>
    void ForEachQuad(const Platform::TextLink& link, Visit visit);
    void SetVertices(int firstVertex, Vector2 offset);
    void SetAlpha(int firstVertex, std::uint8_t alpha);

    std::vector<Vector3> oldVertices;  ///< As laid out; every effect counts from these.
    // The typing window: from the first character that is not yet opaque to the last that has begun to fade in.
    int currentCharacter = 0;
    int characterRange = 0;

    bool hasBegun = false;
    bool beganEmpty = false;
    bool typeWriterOn = false;
    bool pauseTypeWriter = false;
    std::optional<float> speedOrigin;
    float pauseLimit = 0;
    float counter = 0;
    float pauseCounter = 0;
    float typingCounter = 0;
    float jitterCounter = 0;
    float distortionCounter = 0;
    Ref<ITypeWriterComplete> dialogueRef;
};

}  // namespace Corvane
