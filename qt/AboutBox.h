#pragma once
// The About box: the icon, the program's name as a raised logo, a credit, what
// the program does, and a contact label that opens the README shipped beside the program.

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <string>

#include "commands/AboutDesign.h"
#include "qt/DesignScale.h"

class TAboutBox final : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent = nullptr);
  // The contact label opens readme, the README beside the program by default;
  // nothing when it is empty.
  TAboutBox(std::string readme, QWidget* parent);

  QFrame* Frame;
  QLabel* ProgramIcon;
  QLabel* Copyright;
  QLabel* Comments;
  QLabel* ReportPrompt;
  QLabel* ContactLink;  // the contact label
  // The logo: light copies, each with a dark copy one pixel lower right.
  QLabel* VersionLogo;
  QLabel* VersionShadow;
  QLabel* LogoBank;
  QLabel* LogoBankShadow;
  QLabel* LogoScri;
  QLabel* LogoScriShadow;
  QLabel* LogoBer;
  QLabel* LogoBerShadow;
  QPushButton* OKButton;

  // How much the designed places grew for the font.
  const DesignScale& Scale() const { return scale_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* NewLabel(const AboutLabelDesign& design);
  void CreateLogo();
  void MakeRoomForComments(QWidget* bevel);
  QLabel* LogoLabel(const QString& text, int left, int top, int width, const QColor& colour);
  void UnderlineContact();
  void PlainContact();
  void OpenContact();

  DesignScale scale_;
  std::string readme_;
};
