/*
 * Fixed pools that the letter-code questions draw two words from. Every word is upper-case A to Z
 * only, which the letter arithmetic counting from 'A' relies on.
 */
#pragma once

#include <array>
#include <string_view>

// The words the codes are made on: short, common and in capitals.
namespace CodeWords {

// Used at Simple, where a word is shifted by 1 to 3 or written as its letters' places.
inline constexpr std::array<std::string_view, 60> threeLetters{
    "CAT", "DOG", "SUN", "PEN", "BOX", "CUP", "HAT", "MAP", "BUS", "JAR", "KEY", "LOG", "NET", "OWL", "PIG",
    "RAT", "SKY", "TEA", "VAN", "WEB", "ANT", "BAT", "COW", "DEN", "EGG", "FAN", "GUM", "HEN", "INK", "JAM",
    "KIT", "LID", "MUD", "NUT", "OAK", "POT", "RUG", "SAW", "TOY", "URN", "VET", "WIG", "YAK", "ZIP", "ARM",
    "BED", "CAR", "DAY", "EYE", "FOX", "GEM", "HUT", "ICE", "JOB", "LAP", "MOP", "OIL", "PAN", "RAY", "TIN"};
// Used by Complex codes of kinds 0 to 2, so the +1, +2, +3, +4 rule moves each letter once.
inline constexpr std::array<std::string_view, 60> fourLetters{
    "FACE", "BEAD", "COLD", "WARM", "BOOK", "DESK", "FISH", "GOLD", "HAND", "JUMP", "KING", "LAMP",
    "MILK", "NEST", "PARK", "QUIZ", "ROSE", "SHIP", "TREE", "VASE", "WIND", "YARN", "ZONE", "BAKE",
    "CORN", "DUST", "FROG", "GIFT", "HILL", "IRON", "JOKE", "KITE", "LEAF", "MOON", "NOSE", "OVEN",
    "PINK", "RAIN", "SALT", "TIME", "UNIT", "VOTE", "WOLF", "BELL", "CAKE", "DRUM", "FARM", "GATE",
    "HERO", "JEST", "LION", "MAST", "NAIL", "PLUM", "ROAD", "SNOW", "TAPE", "WAVE", "CLAY", "DOVE"};
// Used only by Complex kind 3, which moves every letter back. With forty words, the two draws
// match more often, a case codeDraft rejects.
inline constexpr std::array<std::string_view, 40> fiveLetters{
    "APPLE", "BRAIN", "CHAIR", "DREAM", "EARTH", "FLAME", "GRAPE", "HOUSE", "LEMON", "MONEY",
    "NIGHT", "OCEAN", "PLANT", "QUEEN", "RIVER", "STONE", "TIGER", "UNCLE", "VOICE", "WATER",
    "BREAD", "CLOUD", "DANCE", "FIELD", "GLASS", "HEART", "LIGHT", "MUSIC", "NORTH", "PAPER",
    "ROBIN", "SHEEP", "TRAIN", "WHEAT", "YOUTH", "BLOOM", "CROWN", "FROST", "MANGO", "SUGAR"};

} // namespace CodeWords
