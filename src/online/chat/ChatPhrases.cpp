/*
 * Holds the ready-made chat phrases as one constant list per topic and hands out a copy of the
 * list asked for, so a caller may change its result without touching the constants. The order
 * within a list is the order of the buttons, so a phrase added in the middle moves those after it.
 */
#include "online/chat/ChatPhrases.h"

namespace Kestrane::sail {
namespace {

using Phrases = std::vector<std::string>;

// In developer mode these two come before the general phrases, so "Bye" moves from index 1 to
// index 3.
const Phrases chatDeveloper = {
    "Hi, I am the developer",
    "Say hello via facebook or email, love to hear if this works or not",
};

const Phrases chatGeneral = {
    "Hi",
    "Bye",
    "Yes",
    "No",
    "Good to see u",
    "See u next time",
    "Like some free coaching?",
    "Can u help me?",
    "Well done!",
    "Brilliant!",
    "Thanks",
    "Fantastic",
    "Back Soon",
};

const Phrases chatBoat = {
    "flat is fast",
    "lean 'heel' the boat away from wind 'to leeward' in light winds",
    "if single sail, 'heel' to 'windward' if going downwind 'running'",
    "bubbles @ back are bad (sit forward)",
    "centreboard up a bit",
    "centreboard down",
    "you are going backwards, prob in 'irons', steer and hold",
};

const Phrases chatWind = {
    "wind is 'light' (not much)",
    "wind is strong or 'heavy'",
    "'gust' (strong wind) coming",
    "where is the wind coming from?",
    "look at waves ... very small semi circles, 'true' wind",
    "look at wind indicators (top of mast), 'apparent wind'",
};

const Phrases chatSailor = {
    "move sailor forward", "move back", "move sailor out 'leaning' or 'hiking'", "'hike' like crazy, keep it flat",
    "balance the boat",
};

const Phrases chatSteer = {
    "steer closer to the wind, 'point up'",
    "steer away from the wind, 'bear away'",
    "can't steer directly into wind, go zig zag",
    "drag and hold steering ' tiller' or 'rudder', wait for boat to turn",
    "'tack' steer towards wind, keep turning (sails flap)",
    "'gybe', steer away from wind, sail flops over (quickly) ",
    "steer: aim at something on far shore or mark",
    "steer: towards bridge",
    "steer: towards 'heads' (near lighthouse)",
    "steer: towards city",
    "steer: towards country",
};

const Phrases chatSail = {
    "drag sail control sideways",
    "pull sail in",
    "ease sail out",
    "tap'A' to toggle auto sail",
    "drag vang up (more 'twist' in sail)",
    "drag vang down (less 'twist' in sail)",
};

const Phrases chatRace = {
    "Starboard", "Bouyroom", "Water", "Protest", "Luffing", "Penalty", "No rules broken",
};

// A topic of its own, not the other lists joined together.
const Phrases chatAll = {
    "Welcome everyone",
    "try following the yellow tail boat",
    "touch 'training' then level ...",
    "Come close to the start boat",
    "talk to me ... touch chat then general then 'Hi'",
};

}  // namespace

// The lists are built during static initialisation, so a call from a static initialiser in another
// source file could come before they exist.
std::vector<std::string> ChatPhrases(ChatTopic topic, bool developerMode) {
    switch (topic) {
        case ChatTopic::General: {
            // This is a copy, so the insertion below leaves the developer list as it was for the
            // next call.
            Phrases phrases = developerMode ? chatDeveloper : Phrases{};
            phrases.insert(phrases.end(), chatGeneral.begin(), chatGeneral.end());
            return phrases;
        }
        case ChatTopic::Boat: return chatBoat;
        case ChatTopic::Wind: return chatWind;
        case ChatTopic::Sailor: return chatSailor;
        case ChatTopic::Steer: return chatSteer;
        case ChatTopic::Sail: return chatSail;
        case ChatTopic::Race: return chatRace;
        case ChatTopic::All: return chatAll;
    }
    // Reached only by a value outside the enumeration, since each topic returns above. Without a
    // default label, a compiler can warn when a new topic has no case.
    return {};
}

}  // namespace Kestrane::sail
