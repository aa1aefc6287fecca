// Qsynth's settings as Qt's own QSettings writes them, read back by the
// program's INI reader without Qt.

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "cards/SynthCards.h"

namespace {

// The test stores paths, bank offsets and engine names through QSettings, reads the finished file
// as raw bytes and hands them to ParseQsynthSettings. The list of paths serves both halves: path i
// is written under key i + 1 and expected back as bank i of the first card. The unnamed settings
// come back as card 0, and the two engines follow in the order of their Engine1 and Engine2 keys.
std::string Utf8(const QString& text) { return text.toStdString(); }

}  // namespace

class QsynthSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void PathsOfEveryKindComeBackAsWritten() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath("Qsynth.conf");
    // These hold what an INI format has to quote or escape: outer spaces, separators, quotes, a
    // leading @, a real tab, and a backslash before x41 that must not come back as the letter A.
    const QStringList paths = {
        "/sf2/plain.sf2",
        " /sf2/with spaces = and # and ; and , .sf2 ",
        "C:\\Sound Fonts\\\"quoted\" 'single'.sf2",
        QString::fromUtf8("/sf2/caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x8E\xB9.sf2"),
        "@/sf2/at.sf2",
        "/sf2/tab\there\\x41.sf2",
    };
    {
      QSettings settings(file, QSettings::IniFormat);
      for (int i = 0; i < paths.size(); ++i) {
        settings.setValue(QString("SoundFonts/SoundFont%1").arg(i + 1), paths[i]);
        settings.setValue(QString("SoundFonts/BankOffset%1").arg(i + 1), i * 3);
      }
      // The six paths fill keys 1 to 6, so 7 is the first gap. A reader that went on to 9 would
      // find a seventh bank and fail the size check below.
      settings.setValue("SoundFonts/SoundFont9", "/sf2/after-a-hole.sf2");  // past the first missing number
      settings.setValue("Settings/MidiBankSelect", "mma");
      settings.setValue("Engines/Engine1", "Qsynth2");
      settings.setValue("Engines/Engine2", QString::fromUtf8("M\xC3\xBC Synth [2]"));
      settings.setValue("Engine/Qsynth2/SoundFonts/SoundFont1", "/sf2/two.sf2");
      settings.setValue("Engine/Qsynth2/SoundFonts/BankOffset1", 16384);
      settings.setValue(QString::fromUtf8("Engine/M\xC3\xBC Synth [2]/SoundFonts/SoundFont1"), paths[3]);
      settings.setValue(QString::fromUtf8("Engine/M\xC3\xBC Synth [2]/Settings/MidiBankSelect"), "xg");
      settings.sync();
      QCOMPARE(settings.status(), QSettings::NoError);
    }
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();

    const std::vector<SynthCard> cards = ParseQsynthSettings(std::string_view(bytes.constData(), bytes.size()), "Qsynth.conf");
    QCOMPARE(cards.size(), std::size_t{3});
    // A failed QCOMPARE returns from the test, so checking the size here keeps the indexing in the
    // loop within bounds.
    QCOMPARE(cards[0].card.banks.size(), std::size_t(paths.size()));
    for (int i = 0; i < paths.size(); ++i) {
      QCOMPARE(cards[0].card.banks[i].path, Utf8(paths[i]));
      QCOMPARE(cards[0].card.banks[i].number, i * 3);
    }
    QVERIFY(cards[0].bankSelect == BankSelectMode::Mma);
    QCOMPARE(cards[1].card.name, std::string("Qsynth: Qsynth2"));
    QCOMPARE(cards[1].card.banks.at(0).number, 16384);
    QCOMPARE(cards[2].card.name, "Qsynth: " + Utf8(QString::fromUtf8("M\xC3\xBC Synth [2]")));
    QCOMPARE(cards[2].card.banks.at(0).path, Utf8(paths[3]));
    QVERIFY(cards[2].bankSelect == BankSelectMode::Xg);
  }
};

QTEST_GUILESS_MAIN(QsynthSettingsTest)
#include "QsynthSettingsTest.moc"
