// Builds the tic-tac-toe scene: the playroom backdrop, the strength tabs, the board with its cells, marks
// and win lines, the unicorn, the result panel, and the two-player board with its totals.
#include "minigames/board_reflex/tic_tac_toe/tic_tac_toe_scene.h"

#include <cmath>
#include <string>
#include <tuple>

#include "core/data/player_data_manager.h"
#include "core/minigame_host/minigame_so.h"
#include "core/minigame_host/minigame_ui.h"
#include "core/splash/scene_parts.h"
#include "core/widgets/kit.h"
#include "engine/audio/audio_clip.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/log.h"
#include "engine/ui/builders.h"
#include "minigames/board_reflex/tic_tac_toe/older_screens.h"
#include "minigames/board_reflex/tic_tac_toe/tic_tac_toe_manager.h"

namespace MiniGames_TicTacToe {
namespace {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

constexpr float kCellStep = 280;   // px between well centres
constexpr float kBoardTop = 1010;  // the middle well, px from the top of the layout

// Turns a cell index 0 to 8, counted row by row from the top left, into an offset from the middle
// well. Column and row each become -1, 0 or 1, and the row is negated because y grows upwards.
// Cell 0 gives (-280, 280), cell 4 the origin and cell 7 (0, -280).
Vec2 CellCentre(int cell) {
  return {kCellStep * static_cast<float>(cell % 3 - 1), -kCellStep * static_cast<float>(cell / 3 - 1)};
}

void MakeCamera() {
  auto& camera = GameObject::Create("Main Camera").Add<engine::Camera>();
  camera.Object().SetTag("MainCamera");
}

void MakeBackdrop(GameObject& canvas) {
  // No size is passed, since Stretch(0) on the next line makes the picture fill the canvas.
  ui::Image& back = kit::Picture(canvas, "Backdrop", "tictactoe/backdrop", {});
  back.Rect().Stretch(0);
}

// The board picture, nine cells that take taps, their marks, and the eight win lines.
BoardView& MakeBoard(GameObject& parent, std::string name, const std::function<void(int)>& touch) {
  ui::Image& picture = kit::Picture(parent, std::move(name), "tictactoe/board", {960, 980});
  // This puts the pivot about 7 px off the picture's middle (0.0071 of 980), to match where the
  // middle well is drawn.
  picture.Rect().pivot = {0.5f, 0.5071f};
  kit::Place(picture.Object(), {960, 980}, 0, kBoardTop);
  GameObject& boardObject = picture.Object();
  auto& view = boardObject.Add<BoardView>();
  for (int i = 0; i < kCells; ++i) {
    // The lambda keeps its own copies of `touch` and `i`, because both are gone by the time a cell
    // is tapped. At 260 px on a 280 px step, neighbouring cells leave a 20 px strip that belongs
    // to neither.
    ui::Button& cell = ui::MakeButton(boardObject, "", "", [touch, i] { touch(i); }, {260, 260});
    cell.Object().SetName("Polje" + std::to_string(i));
    // Alpha 0 leaves the cell as a tap area only, so the wells drawn in the board picture show
    // through.
    if (auto* image = cell.Object().Get<ui::Image>()) image->color = engine::Color(1, 1, 1, 0);
    ui::RectOf(cell.Object()).anchoredPosition = CellCentre(i);
    ui::Image& x = kit::Picture(cell.Object(), "X", "tictactoe/mark_x", {220, 220});
    ui::Image& o = kit::Picture(cell.Object(), "O", "tictactoe/mark_o", {220, 220});
    // Both marks exist in every cell from the start and are hidden, so placing a mark is a matter
    // of showing one of the two objects that the view holds under the cell's index.
    x.Object().SetActive(false);
    o.Object().SetActive(false);
    view.PoljaXPolja[i] = x.Object();
    view.PoljaYPolja[i] = o.Object();
  }
  // Each line runs from the first to the third cell of its kLines entry and 150 px beyond both
  // centres. From cell 0 to cell 2, d is (560, 0), the span 560 and the length 860, reaching from
  // x -430 to 430. From cell 0 to cell 8 the span is about 792 and the length about 1092.
  for (std::size_t l = 0; l < kLines.size(); ++l) {
    const Vec2 from = CellCentre(kLines[l][0]), to = CellCentre(kLines[l][2]);
    const Vec2 d = to - from;
    const float span = std::sqrt(d.x * d.x + d.y * d.y);
    const float length = span + 300;
    const Vec2 dir = d / span;
    ui::Image& line = kit::Picture(boardObject, "Line" + std::to_string(l), "tictactoe/win_line", {length, 120});
    // Slicing lets lines of different lengths share one sprite without stretching its ends.
    line.type = ui::ImageType::Sliced;
    // With the pivot at the left end, the position set below is the start of the line and the
    // rotation turns about that point. A centred pivot would need the midpoint instead.
    line.Rect().pivot = {0, 0.5f};
    line.Rect().anchoredPosition = from - dir * 150.0f;
    // The angle is converted from radians to degrees. From cell 0 to cell 8, d is (560, -560),
    // which gives -45.
    line.Object().SetLocalEuler({0, 0, std::atan2(d.y, d.x) * 180 / 3.14159265f});
    line.Object().SetActive(false);
    view.Linije[l] = line;
    // The full length is kept beside the line under the same index, so it can still be read after
    // the width of the picture has been changed.
    view.lineLengths[l] = length;
  }
  return view;
}

// One strength tab: the plain tab, its selected look, the icon and the label.
void MakeTab(GameObject& parent, Manager& manager, int index, const char* name, const char* icon, const char* key,
             std::function<void()> onClick) {
  ui::Button& tab = ui::MakeButton(parent, "", "ui/tab", std::move(onClick), {320, 150});
  tab.Object().SetName(name);
  if (auto* image = tab.Object().Get<ui::Image>()) image->type = ui::ImageType::Sliced;
  // The button's built-in label is switched off because the two texts made below, one for each
  // look, take its place.
  if (GameObject* label = tab.Object().Find("Label")) label->SetActive(false);
  // Index 0, 1 and 2 land at x -340, 0 and 340, which leaves 20 px between tabs 320 px wide.
  kit::Place(tab.Object(), {320, 150}, static_cast<float>(index - 1) * 340, 380);
  ui::Image& selected = kit::Picture(tab.Object(), "Selected", "ui/tab_selected", {320, 150});
  selected.type = ui::ImageType::Sliced;
  selected.Rect().Stretch(0);
  kit::Picture(tab.Object(), "Icon", icon, {96, 96}).Rect().anchoredPosition = {-92, 10};
  // Ink on the plain tab, white on the chosen one.
  engine::TextStyle ink = kit::InkStyle(40), white = kit::OutlinedStyle(40);
  ink.wrap = white.wrap = false;
  ui::Text& regular = kit::Label(tab.Object(), "Text", key, ink);
  ui::Text& chosen = kit::Label(tab.Object(), "WhiteText", key, white);
  // Both texts get the same rectangle, so switching from one look to the other does not shift the
  // word.
  for (ui::Text* text : {&regular, &chosen}) text->Rect().SetAnchor({0.5f, 0.5f}, {190, 90}, {48, 10});
  // The selected look and the two texts go into three arrays under one index, so that index must
  // stand for the same strength in all of them and in the tab's click handler.
  manager.tabovi[index] = selected.Object();
  manager.regularTexts[index] = regular.Object();
  manager.whiteTexts[index] = chosen.Object();
}

// The unicorn beside the board: it waits, and thinks in the bot's turn.
void MakeUnicorn(GameObject& parent, Manager& manager) {
  GameObject& pet = parent.AddChild("Pet");
  kit::Place(pet, {300, 375}, 340, 1700);
  kit::Picture(pet, "Shadow", "unicorn/unicorn_shadow", {220, 60}).Rect().anchoredPosition = {0, -170};
  // The two poses share one size and place. Only the waiting one is visible at first, and the
  // manager holds both objects so that it can swap them.
  ui::Image& stand = kit::Picture(pet, "Standing", "unicorn/unicorn_stand", {300, 375});
  ui::Image& think = kit::Picture(pet, "Thinking", "unicorn/unicorn_think", {300, 375});
  think.Object().SetActive(false);
  manager.standing = stand.Object();
  manager.thinking = think.Object();
}

// Makes a caption that fills the ribbon except for 150 px at each side, 70 px at the bottom and 34
// px at the top. Stretch comes first because the offsets then move the edges it has set. Captions
// made on one ribbon cover the same area, so only one can be read at a time.
ui::Text& Caption(GameObject& ribbon, const char* name, const char* key) {
  ui::Text& t = kit::Label(ribbon, name, key, kit::OutlinedStyle(62));
  t.Rect().Stretch(0);
  t.Rect().SetOffsetMin({150, 70});
  t.Rect().SetOffsetMax({-150, -34});
  return t;
}

// The result panel: a caption, the unicorn over confetti, the coins won and the next-board button.
void MakeResultPanel(GameObject& canvas, Manager& manager) {
  kit::Popup& popup = kit::MakePopup(canvas, "Poruka", "", {880, 1040});
  GameObject& ribbon = popup.panel->Require("Ribbon");
  // The popup is made with an empty title, and the title object is hidden to leave the ribbon to
  // the three captions.
  ribbon.Require("Title").SetActive(false);
  manager.PobedioText = Caption(ribbon, "PobedioText", "Победа!").Object();
  manager.NereshenoText = Caption(ribbon, "NereshenoText", "Ничья").Object();
  manager.IzgubioText = Caption(ribbon, "IzgubioText", "Ой, проигрыш").Object();
  GameObject& content = popup.Content();
  ui::Image& confetti = kit::Picture(content, "Confetti", "tictactoe/confetti", {640, 440});
  confetti.Rect().anchoredPosition = {0, 150};
  manager.confetti = confetti.Object();
  ui::Image& pet = kit::Picture(content, "Character", "unicorn/unicorn_cheer", {360, 450});
  pet.Rect().anchoredPosition = {0, 110};
  manager.characterImage = pet;
  ui::Image& badge = kit::DarkPill(content, "WonCoins");
  badge.Rect().SetAnchor({0.5f, 0.5f}, {360, 110}, {0, -190});
  kit::CurrencyIcon(badge.Object(), "Coin", kit::Currency::Coin, 100).Rect().SetAnchor({0, 0.5f}, {100, 100}, {20, 0});
  ui::Text& coins = ui::MakeText(badge.Object(), "Amount", "+ 0", kit::OutlinedStyle(56));
  coins.Rect().SetAnchor({0.5f, 0.5f}, {200, 100}, {50, 0});
  coins.raycastTarget = false;
  manager.WonCoins = badge.Object();
  // The loss and draw texts are centred at y -190, where the coin badge is, so they begin hidden.
  // Each tuple carries a pointer to the manager's field, which lets one loop body both build the
  // text and store it.
  for (auto [line, name, key] : {std::tuple{&manager.lossLine, "LossLine", "Соперник собрал три в ряд"},
                                 std::tuple{&manager.drawLine, "DrawLine", "Никто не собрал три в ряд"}}) {
    engine::TextStyle style = kit::InkStyle(46);
    style.wrap = false;  // one line, shrunk to fit
    ui::Text& text = kit::Label(content, name, key, style);
    text.Rect().SetAnchor({0.5f, 0.5f}, {740, 90}, {0, -190});
    text.raycastTarget = false;
    text.Object().SetActive(false);
    *line = text.Object();
  }
  manager.porukaCoins = coins;
  ui::Button& next = kit::Button(content, "Дальше", kit::Tone::Mint, [&manager] { manager.ResetGame(); }, {440, 170});
  next.Object().SetName("Next");
  ui::RectOf(next.Object()).anchoredPosition = {0, -340};
  manager.nextButton = next.Object();
  // Closing the popup ends in the same ResetGame call as the button, so both ways off the panel
  // lead to the next board.
  popup.closed.Connect(&manager, [&manager] { manager.ResetGame(); });
  manager.Poruka = popup.Object();
}

// Fills in the one-player manager's clips and audio sources. MakeTwoPlayerBoard reads several of
// these fields from that manager, so this has to run before it.
void LoadSounds(Manager& manager, engine::AudioSource& fx, engine::AudioSource& music) {
  using engine::AudioClip;
  manager.sounds.fxAudioSource = fx;
  manager.sounds.zvukPotez = AudioClip::Load("sounds/ttt_mark_x");
  manager.sounds.zvukPotezO = AudioClip::Load("sounds/ttt_mark_o");
  manager.zvukPobedioSi = AudioClip::Load("sounds/ttt_win");
  manager.zvukNeresno = AudioClip::Load("sounds/ttt_draw");
  manager.loseClip = AudioClip::Load("sounds/ttt_lose");
  manager.ZvukEasy = AudioClip::Load("sounds/ttt_easy");
  manager.ZvukMedium = AudioClip::Load("sounds/ttt_medium");
  manager.ZvukHard = AudioClip::Load("sounds/ttt_expert");
  manager.musicAudioSource = music;
  // The music is stored as resource names, while the effects above are loaded here as clips.
  manager.backMusics = {"sounds/music_ttt_1", "sounds/music_ttt_2"};
}

// A count on the two-player header: a mark (or the draw sign) and its total.
ui::Text& Total(GameObject& header, const char* name, const char* sprite, float x) {
  // Builds one slot centred at `x` in the header and returns its number text for the caller to
  // keep. A null `sprite` selects the word for draws in place of a mark.
  GameObject& slot = header.AddChild(name);
  ui::RectOf(slot).SetAnchor({0.5f, 0.5f}, {300, 140}, {x, 0});
  ui::Image& pill = kit::DarkPill(slot);
  pill.Rect().SetAnchor({0.5f, 0.5f}, {260, 110}, {20, 0});
  if (sprite) {
    kit::Picture(slot, "Mark", sprite, {120, 120}).Rect().anchoredPosition = {-100, 0};
  } else {
    engine::TextStyle style = kit::OutlinedStyle(40);
    style.wrap = false;
    kit::Label(slot, "Mark", "Ничьи", style).Rect().SetAnchor({0.5f, 0.5f}, {150, 100}, {-65, 0});
  }
  ui::Text& value = ui::MakeText(slot, "Value", "0", kit::OutlinedStyle(60));
  // The number moves further right when the word is used: the word's box ends at x 10 and the
  // number's box starts at 30. Beside a mark, which ends at -40, it can start at -15.
  value.Rect().SetAnchor({0.5f, 0.5f}, {110, 100}, {sprite ? 40.0f : 85.0f, 0});
  value.raycastTarget = false;
  return value;
}

// Adds the two-player manager to `group` and builds its header, board, turn sign, buttons and
// result popup. The sounds and the one-player header are taken from `single`, so those fields must
// already be filled in.
void MakeTwoPlayerBoard(GameObject& canvas, Manager& single, GameObject& group) {
  auto& manager = group.Add<Manager2P>();
  manager.Singleplayer = single;
  manager.sounds = single.sounds;
  manager.DugmeZvuk = engine::AudioClip::Load("sounds/ttt_button");
  manager.zvukPobedioSi = single.zvukPobedioSi;
  manager.zvukNeresno = single.zvukNeresno;

  GameObject& header = group.AddChild("GornjiMulti");
  kit::Place(header, {1000, 150}, 0, 380);
  // Both managers are given both headers, so either one can swap them when the player changes
  // mode.
  manager.GornjiMulti = single.GornjiMulti = header;
  manager.SingleGornji = single.SingleGornji;
  // The totals are stored in the order X wins, O wins, draws. Elements of a braced list are
  // evaluated from left to right, so the slots are also created in that order.
  manager.Rezultati = {Total(header, "XWins", "tictactoe/mark_x", -340), Total(header, "OWins", "tictactoe/mark_o", 0),
                       Total(header, "Draws", nullptr, 340)};
  manager.board = MakeBoard(group, "Board2P", [&manager](int cell) { manager.TouchCell(cell); });

  GameObject& turn = group.AddChild("Turn");
  kit::Place(turn, {380, 150}, 0, 1660);
  kit::DarkPill(turn);
  engine::TextStyle style = kit::OutlinedStyle(48);
  style.wrap = false;
  kit::Label(turn, "Label", "Ход", style).Rect().SetAnchor({0.5f, 0.5f}, {200, 100}, {-70, 0});
  // The two turn marks share one spot to the right of the label, so showing one and hiding the
  // other changes the sign in place.
  manager.TurnZnakX = kit::Picture(turn, "TurnZnakX", "tictactoe/mark_x", {120, 120}).Object();
  manager.TurnZnakY = kit::Picture(turn, "TurnZnakY", "tictactoe/mark_o", {120, 120}).Object();
  ui::RectOf(*manager.TurnZnakX).anchoredPosition = {110, 0};
  ui::RectOf(*manager.TurnZnakY).anchoredPosition = {110, 0};

  // This button has the same place and size as the "2PL" button of the one-player board, so the
  // mode switch stays put when the boards change.
  ui::Button& one =
      kit::IconButton(group, "1PL", "tictactoe/players_1", kit::Tone::Violet, [&manager] { manager.OnePlayer(); }, 170);
  kit::Place(one.Object(), {170, 180}, -380, 1660);
  ui::Button& home =
      kit::IconButton(group, "ExitDugme", "ui/icon_home", kit::Tone::Violet, [&manager] { manager.Exit(); }, 170);
  kit::Place(home.Object(), {170, 180}, 380, 1660);

  // The popup hangs on the canvas and not on `group`, so switching the two-player board off does
  // not by itself hide it.
  kit::Popup& popup = kit::MakePopup(canvas, "Poruka2P", "", {880, 900});
  GameObject& ribbon = popup.panel->Require("Ribbon");
  ribbon.Require("Title").SetActive(false);
  manager.PobedioText = Caption(ribbon, "PobedioText", "Победа!").Object();
  manager.NereshenoText = Caption(ribbon, "NereshenoText", "Ничья").Object();
  GameObject& content = popup.Content();
  kit::Picture(content, "Confetti", "tictactoe/confetti", {640, 440}).Rect().anchoredPosition = {0, 120};
  manager.PorukaX = kit::Picture(content, "PorukaX", "tictactoe/mark_x", {320, 320}).Object();
  manager.PorukaY = kit::Picture(content, "PorukaY", "tictactoe/mark_o", {320, 320}).Object();
  ui::RectOf(*manager.PorukaX).anchoredPosition = {0, 120};
  ui::RectOf(*manager.PorukaY).anchoredPosition = {0, 120};
  ui::Button& ok = kit::Button(content, "Дальше", kit::Tone::Mint, [&manager] { manager.OkDugme(); }, {440, 170});
  ok.Object().SetName("OkDugme");
  ui::RectOf(ok.Object()).anchoredPosition = {0, -250};
  // As on the one-player panel, the button and the popup's own closing run the same handler.
  popup.closed.Connect(&manager, [&manager] { manager.OkDugme(); });
  manager.Poruka = popup.Object();
}

}  // namespace

// Puts the scene together from the outside in: camera, canvas and host, then the screens, then the
// two boards. The one-player manager is filled in first because the result panel and the
// two-player board both take it as an argument.
void BuildScene(engine::Scene&) {
  splash::MakeRecordOwner();
  MakeCamera();
  const MiniGameSO so = MiniGameOfScene(kSceneName);

  ui::Canvas& canvas = ui::MakeCanvas("GameCanvas", 0);
  MakeBackdrop(canvas.Object());
  MinigameCanvasController& host = AddMinigameHost(so, engine::Orientation::Portrait);

  // The older screens: statistics and themes stay empty, the game is screen 1.
  GameObject& glavni = canvas.Object().AddChild(GlavnaSve::kName);
  ui::RectOf(glavni).Stretch(0);
  auto& screens = glavni.Add<GlavnaSve>();
  // The order of the names matters, because the game screen is fetched from this list by its index
  // below.
  for (const char* name : {"StatsScreen", "GameScreen", "ThemesScreen"}) {
    GameObject& screen = glavni.AddChild(name);
    ui::RectOf(screen).Stretch(0);
    screens.Ekrani.emplace_back(screen);
  }
  GameObject& gameScreen = *screens.Ekrani[1];

  GameObject& single = gameScreen.AddChild("Singleplayer");
  ui::RectOf(single).Stretch(0);
  auto& manager = single.Add<Manager>();
  manager.host = host;
  manager.currentMinigameData = so;
  manager.Singleplayer = single;
  manager.SingleGornji = host.topItemUI;
  auto& fx = single.Add<engine::AudioSource>(nullptr);
  // The music source sits on the canvas and not under a board, so hiding either board does not
  // switch its object off.
  auto& music = canvas.Object().Add<engine::AudioSource>(nullptr);
  music.SetVolume(0.4f);
  LoadSounds(manager, fx, music);

  auto& input = glavni.Add<GamePlay>();
  input.Manager = single;
  GameObject& pause = glavni.AddChild("PauzaEkran");
  pause.SetActive(false);
  input.pauzaEkran = pause;

  GameObject& tabs = single.AddChild("Dugmici");
  ui::RectOf(tabs).Stretch(0);
  // The click handlers capture the manager by reference. It is a component that belongs to its
  // game object and not to this function, so the reference stays good after the scene is built,
  // for as long as that object lives.
  MakeTab(tabs, manager, 0, "Easy", "tictactoe/tab_easy", "Легко", [&manager] { manager.SetEasyDifficulty(); });
  MakeTab(tabs, manager, 1, "Medium", "tictactoe/tab_medium", "Средне", [&manager] { manager.SetMediumDifficulty(); });
  MakeTab(tabs, manager, 2, "Expert", "tictactoe/tab_expert", "Эксперт", [&manager] { manager.SetExpertDifficulty(); });
  manager.board = MakeBoard(single, "Board1P", [&manager](int cell) { manager.TouchCell(cell); });
  ui::Button& two = kit::IconButton(
      single, "2PL", "tictactoe/players_2", kit::Tone::Sky, [&manager] { manager.ShowTwoPlayer(); }, 170);
  kit::Place(two.Object(), {170, 180}, -380, 1660);
  MakeUnicorn(single, manager);

  GameObject& multi = gameScreen.AddChild("Multiplayer");
  ui::RectOf(multi).Stretch(0);
  manager.Multiplayer = multi;
  // The component sits on the two-player object, while the tabs it is handed are children of the
  // one-player object.
  multi.Add<paliGasiDugmiceEasuMedHard>().dugmici = tabs;
  MakeResultPanel(canvas.Object(), manager);
  MakeTwoPlayerBoard(canvas.Object(), manager, multi);
  // Get needs no null check, because MakeTwoPlayerBoard has just added the component. When the
  // host has no UI, the loader stays unset.
  if (host.miniGameUI) multi.Get<Manager2P>()->loader = host.miniGameUI->endgameSplash;
  // The two-player board is hidden once it is complete, so the scene opens on the one-player
  // board.
  multi.SetActive(false);
}

}  // namespace MiniGames_TicTacToe
