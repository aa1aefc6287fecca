// The window's Preview against the command line's build, on the cards of one
// cards file, side by side in one process under Qt's offscreen platform:
//   bench_window CARDS_FILE [MODE] [REPETITIONS]
// The command line's build is the document built and made into the preview
// text; the window's is its Preview command as a click runs it, with its
// progress dialog, its preview lines and the list drawn once.

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "cards/UserCards.h"
#include "ins/DocumentBuilder.h"
#include "qt/MainForm.h"

namespace {

// Every question answered Yes, nothing shown.
class QuietMessages final : public MessageLayer {
 public:
  Reply AskYesAbort(const std::string&) override { return Reply::Yes; }
  void ShowError(const std::string&) override {}
  void ShowWarning(const std::string&) override {}
  void ShowException(const std::string&) override {}
};

class NoSaveDialog final : public SaveDialogLayer {
 public:
  std::optional<SaveChoice> Execute(const TSaveDialogState&) override { return std::nullopt; }
};

struct Times {
  double wall, processor;  // seconds
};

template <class Run>
Times Timed(Run&& run) {
  const auto wall = std::chrono::steady_clock::now();
  const std::clock_t processor = std::clock();
  run();
  return {std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count(),
          double(std::clock() - processor) / CLOCKS_PER_SEC};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: bench_window CARDS_FILE [MODE] [REPETITIONS]\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const std::vector<TCardEntry> cards = ReadUserCardsFile(argv[1]);
  const auto mode = static_cast<NoteNameMode>(argc > 2 ? std::atoi(argv[2]) : 2);
  const int repetitions = argc > 3 ? std::atoi(argv[3]) : 3;

  QuietMessages messages;
  NoSaveDialog dialog;
  MainServices services;
  services.makeInventory = [&](Prompt&) { return std::make_unique<CardInventory>(cards); };
  services.buildText = BuildDocument;
  services.cakewalkCommand = [] { return std::optional<std::string>(); };

  std::vector<double> cliWall, cliProcessor, windowWall, windowProcessor;
  std::size_t cliSize = 0, windowSize = 0;
  for (int repetition = 0; repetition < repetitions; ++repetition) {
    const Times cli = Timed([&] {
      const CardInventory inventory(cards);
      cliSize = DocumentBuilder(inventory.Cards(), messages).Build(mode).size();
    });
    cliWall.push_back(cli.wall);
    cliProcessor.push_back(cli.processor);

    TMainForm form(services, messages, dialog);
    form.Start();
    form.show();
    QApplication::processEvents();
    form.rbMultilayered->setChecked(mode == NoteNameMode::Multilayered);
    form.rbAuto->setChecked(mode == NoteNameMode::AutoDrums);
    form.rbDrums->setChecked(mode == NoteNameMode::DrumBanks);
    const Times window = Timed([&] {
      form.Presenter().Preview();
      QApplication::processEvents();  // the list drawn
    });
    windowWall.push_back(window.wall);
    windowProcessor.push_back(window.processor);
    windowSize = form.Commands().Lines().Text().size();
  }
  std::printf("%zu cards, mode %d, %d repetitions, text of %zu bytes (window: %zu)\n", cards.size(),
              static_cast<int>(mode), repetitions, cliSize, windowSize);
  std::printf("command line build: %.3f s wall, %.3f s processor (medians)\n", Median(cliWall), Median(cliProcessor));
  std::printf("window Preview:     %.3f s wall, %.3f s processor (medians)\n", Median(windowWall),
              Median(windowProcessor));
  std::printf("window / command line: %.2f wall, %.2f processor\n", Median(windowWall) / Median(cliWall),
              Median(windowProcessor) / Median(cliProcessor));
  return cliSize == windowSize ? 0 : 1;
}
