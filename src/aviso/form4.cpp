#include "aviso/form4.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "principal/shared_data.h"

TForm4::TForm4(const SharedData& data, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
  setWindowTitle(QStringLiteral("Caminal"));
  setFixedSize(382, 144);
  setModal(true);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, data.palette.cream);
  setPalette(pal);
  const QFont font(QStringLiteral("Arial"), 10);

  LabelNombre = new QLabel(this);
  LabelNombre->setObjectName(QStringLiteral("LabelNombre"));
  LabelNombre->setGeometry(16, 12, 350, 40);
  LabelNombre->setWordWrap(true);
  LabelNombre->setAlignment(Qt::AlignCenter);
  LabelNombre->setFont(QFont(QStringLiteral("Arial"), 11, QFont::Bold));

  LabelNombre2 = new QLabel(this);
  LabelNombre2->setObjectName(QStringLiteral("LabelNombre2"));
  LabelNombre2->setGeometry(16, 52, 350, 22);
  LabelNombre2->setAlignment(Qt::AlignCenter);
  LabelNombre2->setFont(font);

  EditNombre = new QLineEdit(this);
  EditNombre->setObjectName(QStringLiteral("EditNombre"));
  EditNombre->setGeometry(40, 58, 302, 26);
  EditNombre->setFont(font);
  EditNombre->setMaxLength(45);

  ShadowSi = new QPushButton(data.Text(141), this);
  ShadowSi->setObjectName(QStringLiteral("ShadowSi"));
  ShadowSi->setGeometry(70, 100, 110, 30);
  ShadowSi->setFont(font);
  ShadowSi->setDefault(true);
  connect(ShadowSi, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });

  ShadowNo = new QPushButton(data.Text(140), this);
  ShadowNo->setObjectName(QStringLiteral("ShadowNo"));
  ShadowNo->setGeometry(202, 100, 110, 30);
  ShadowNo->setFont(font);
  connect(ShadowNo, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });

  ResetLayout();
}

void TForm4::ResetLayout() {
  EditNombre->hide();
  LabelNombre2->hide();
  ShadowNo->show();
}

void TForm4::done(int result) {
  QDialog::done(result);
  ResetLayout();
}

bool TForm4::Ask(const QString& question) {
  LabelNombre->setText(question);
  return exec() == QDialog::Accepted;
}

bool TForm4::AskTwoLines(const QString& first, const QString& second) {
  LabelNombre->setText(first);
  LabelNombre2->setText(second);
  LabelNombre2->show();
  return exec() == QDialog::Accepted;
}

std::optional<QString> TForm4::AskName(const QString& prompt) {
  for (;;) {
    LabelNombre->setText(prompt);
    EditNombre->clear();
    EditNombre->show();
    EditNombre->setFocus();
    const bool yes = exec() == QDialog::Accepted;
    // done() has hidden the field again; its text is still there.
    if (!yes) return std::nullopt;
    const QString name = EditNombre->text().trimmed();
    if (!name.isEmpty()) return name.left(45);
  }
}
