#pragma once

#include "platform/ui/graphics/image.h"
#include "presentation/sprites/sprite_sequence.h"

namespace Corvane::TaldorEngine {

class Bubble;
class DialogueRunner;

enum class MessageType { Message, Choice };

struct Choice {
    DESCRIBED(Choice);

    std::string choice;
    std::string branchTo;  ///< The conversation that follows. A name that none has ends the dialogue.
    Event<> onChoice;

    Ref<DialogueRunner> dialogue;        ///< The box that showed it.
    Ref<DialogueRunner> dialogueBubble;  ///< The bubbles that showed it, once one of them is chosen.

    void ChoiceSelected();
};

struct Message {
    DESCRIBED(Message);

    MessageType type = MessageType::Message;
    std::string messenger;
    std::string messageTo;  ///< Whom the box or the bubble faces.
    std::string message;
    bool useAnimation = false;
    std::string animation;  ///< One of the speaker's.
    Event<> onMessage;      ///< It has been shown in full.
    std::vector<Choice> choice;
};

struct Conversation {
    DESCRIBED(Conversation);

    std::string name;
    bool isRandom = false;  ///< A random dialogue may draw it.
    std::vector<Message> messages;
};

/// A flip-book for a speaker's icon. Unless it loops, it comes to rest on its first sprite.
struct MessengerAnimation {
    DESCRIBED(MessengerAnimation);

    std::string name;
    CorvaneSprite::SpriteSequence<Ref<Platform::Sprite>> sprites;
    float fps = 10;
    bool loop = false;

    float counter = 0;
    int frameIndex = 0;
    bool block = false;

    void Update(Platform::Image* image);
    void Reset();
};

/// Someone who speaks.
struct Messenger {
    DESCRIBED(Messenger);

    std::string name;

    // For the box.
    Ref<Platform::Sprite> icon;
    Ref<Platform::Sprite> background;
    Ref<Transform> transform;
    std::vector<MessengerAnimation> animation;

    // For bubbles, which are children of the speaker.
    Ref<Bubble> bubble;
    std::vector<Ref<Bubble>> bubbles;  ///< One for each choice.
};

}  // namespace Corvane::TaldorEngine
