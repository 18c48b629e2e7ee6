#pragma once
// The enumerations that the player record stores as integers and that the whole game shares.
#include "engine/scene/enum_names.h"

VELMORA_ENUM(MoneyType, Cristal = 0, Gold = 1, VideoRevard = 2, Money = 3);
VELMORA_ENUM(RoomType, Livingroom = 0, Kitchen = 1, Toilet = 2, Badroom = 3, Bathroom = 4, Wardrobe = 5, SinkRoom = 6,
             MusicRoom = 7, HealthCareRoom = 8);
VELMORA_ENUM(PetSizeType, Baby = 0, Teenager = 1, Adult = 2);
VELMORA_ENUM(PotionType, Energy = 0, Hungry = 1, AllStat = 2);
VELMORA_ENUM(SicknessType, Scratch = 0, Splinter = 1, Nausea = 2, Cold = 3);
// Which sickness a crossed band brings, and which sicknesses block an action.
VELMORA_ENUM(HealthReduceReason, Games = 0, Food = 1, BeingAway = 2);
VELMORA_ENUM(PetClothItemType, Cloth = 0, Eyes = 1, Foot = 2, Glass = 3, Hair = 4, Hat = 5, Horn = 6, Skin = 7);
// The 22 interior slots; the first twenty keep their Russian names: armchair, TV set, living-room rug,
// floor, picture, living-room wallpaper, view outside the window, fridge, tablecloth, kitchen wallpaper,
// toilet-room rug, toilet-room tiles, toilet bowl, small door, toilet-room wallpaper, bed posts, pillow
// and blanket, lamp, shelf, bedroom wallpaper.
VELMORA_ENUM(InteriorItemType, Кресло = 0, Телевизор = 1, КоврикГостинная = 2, Пол = 3, Картина = 4, ОбоиГостинная = 5,
             ВидЗаОкном = 6, Холодильник = 7, Скатерть = 8, ОбоиКухня = 9, КоврикУборная = 10, ПлиткаУборная = 11,
             Унитаз = 12, Дварца = 13, ОбоиУборная = 14, КроватныеСтойки = 15, ПодушкаИОдеяло = 16, Лампа = 17,
             Полка = 18, ОбоиСпальня = 19, Toothbrush = 20, Toothpaste = 21);

inline constexpr int kSicknessTypeCount = 4;
