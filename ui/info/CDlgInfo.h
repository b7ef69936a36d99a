#pragma once
// The base of the information dialogs: static texts at their places in dialog
// units, each with its label, a description box, the pictures of an
// InfoSheet drawn into the dialog's own back image, and the close keys: Esc,
// Enter and the close box end the dialog; it has no buttons of its own.

#include <QDialog>
#include <QPointer>
#include <map>
#include <memory>
#include <string>

#include "ui/info/InfoSheet.h"

class CPictureTarget;
class QLabel;

class CDlgInfo : public QDialog {
    Q_OBJECT

public:
    // width, height: the template's size in dialog units.
    CDlgInfo(QWidget* parent, int width, int height);
    ~CDlgInfo() override;

    // Opens the dialog: its own initialisation, then the modal run.
    int DoModal();

    // What the dialog shows; tests read it.
    const InfoSheet& Sheet() const { return m_Sheet; }

protected:
    virtual void OnInitDialog() = 0;

    // A text control: the label at (x, y) labelWidth wide, the value at
    // valueX valueWidth wide (and height high, wrapping when above one line).
    void AddField(const std::string& key, int x, int y, int labelWidth, int valueX, int valueWidth,
                  int height = 10);
    // Fields of keys one under the other, 11 units apart from y.
    void AddColumn(std::initializer_list<const char*> keys, int x, int y, int labelWidth, int valueX,
                   int valueWidth);
    void AddDescription(int x, int y, int width, int height);
    // The frame around the dialog's picture.
    void AddPictureFrame(int x, int y, int width, int height);
    QRect DialogRect(int x, int y, int width, int height) const;

    // Writes the sheet into the controls and repaints the pictures.
    void ShowSheet(const InfoSheet& sheet);

    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Field {
        QLabel* label;
        QLabel* value;
    };
    InfoSheet m_Sheet;
    std::map<std::string, Field> m_Fields;
    QLabel* m_pDescription = nullptr;
    std::unique_ptr<CPictureTarget> m_pTarget;
};
