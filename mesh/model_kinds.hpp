#pragma once
// The kinds of the object models: card deck styles, card names, Uno card names and the special cells of the
// card atlas.
#include "engine/core/enum_table.hpp"

namespace Velmor {

ENG_ENUM(CardTp, English_Black = 0, English = 1, Russian = 2, Old = 3, Face = 4, Letter = 5, Russian_A = 6, Old_A = 7,
         Uno = 8);

// Suit letter, then rank (no ten); JR and JB the red and black jokers.
ENG_ENUM(CardLetter, DA = 0, D2, D3, D4, D5, D6, D7, D8, D9, DJ, DQ, DK, CA, C2, C3, C4, C5, C6, C7, C8, C9, CJ, CQ, CK,
         HA, H2, H3, H4, H5, H6, H7, H8, H9, HJ, HQ, HK, SA, S2, S3, S4, S5, S6, S7, S8, S9, SJ, SQ, SK, JR, JB);

// Colour letter, then 0..9, S (skip), R (reverse) or D2 (draw two); W and WD4 the wild cards.
ENG_ENUM(UnoCardLetter, R0 = 0, R1, R2, R3, R4, R5, R6, R7, R8, R9, RS, RR, RD2, Y0, Y1, Y2, Y3, Y4, Y5, Y6, Y7, Y8, Y9,
         YS, YR, YD2, G0, G1, G2, G3, G4, G5, G6, G7, G8, G9, GS, GR, GD2, B0, B1, B2, B3, B4, B5, B6, B7, B8, B9, BS,
         BR, BD2, W, WD4);

// Cells of the atlas's right half: column value mod 13 + 13, row value div 13.
ENG_ENUM(CardBackTp, Face_JR = 0, Face_JB = 1, Letter_JR = 2, Letter_JB = 3, JR = 4, JB = 5, Uno_W = 6, Uno_WD4 = 7,
         Uno = 8, English_Black_JR = 13, English_Black_JB = 14, English_JR = 15, English_JB = 16, Russian_JR = 17,
         Russian_JB = 18, Old_JR = 19, Old_JB = 20, Russian_A_DA = 21, Old_A_CA = 22, Blue_Pattern = 26,
         Red_Pattern = 27, Blue_Dot = 28, Rect_Border_Red = 29, Blank = 30, Pattern_Brown = 31, Pattern_Y = 32,
         Pattern_Light_Y = 33, Pattern_Purple = 34, Pattern_Blue = 35, Pattern_Green = 36, Pattern_Red = 37,
         DLine_Red = 39, DLine_Blue = 40, Line_Red = 41, Line_Blue = 42, ILine_Red = 43, ILine_Blue = 44, Rect_Red = 45,
         Rect_Blue = 46, Russian_Green = 47, Russian_Blue = 48, Bicycle_Red = 49, Bicycle_Blue = 50, Fill_Black = 52,
         Fill_Green = 53, Fill_Red = 54, Fill_Purple = 55, Fill_Blue = 56, Border_Black = 57, Border_Green = 58,
         Border_Red = 59, Border_Purple = 60, Border_Blue = 61, Q_Red = 62, Q_Black = 63, Lion_Black = 65,
         Lion_Green = 66, Lion_Red = 67, Lion_Purple = 68, Lion_Blue = 69, Sword_Black = 70, Sword_Green = 71,
         Sword_Red = 72, Sword_Purple = 73, Sword_Blue = 74, O_Red = 75, O_Blue = 76);

}  // namespace Velmor
