#pragma once
// The About box: the icon, the program's name as a raised logo, a credit, what
// the program does, and a contact label that the desktop opens.

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

class TAboutBox final : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent = nullptr);

  QFrame* Panel1;
  QLabel* ProgramIcon;
  QLabel* Copyright;
  QLabel* Comments;
  QLabel* Label1;
  QLabel* Label2;  // the contact label
  // The logo: light copies, each with a dark copy one pixel lower right.
  QLabel* Label6;
  QLabel* Label10;
  QLabel* Label3;
  QLabel* Label7;
  QLabel* Label4;
  QLabel* Label8;
  QLabel* Label5;
  QLabel* Label9;
  QPushButton* OKButton;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateLogo();
  QLabel* LogoLabel(const QString& text, int left, int top, int width, const QColor& colour);
  void FormCreate();
  void Label2MouseMove();
  void Panel1MouseMove();
  void Label2Click();
};
