#pragma once

#include <QDialog>

class QLabel;

namespace lw {

class TBitBtn2;
struct ExerciseOptions;
struct SeriesSummary;

// "Übungsserie beendet": the weighted overall result of a series with its scale image.
class TUebSerieFertigForm : public QDialog {
    Q_OBJECT
public:
    explicit TUebSerieFertigForm(QWidget* parent = nullptr);

    // options supply the scale the image draws.
    void fill(const SeriesSummary& summary, const ExerciseOptions& options);

    QLabel* performanceLabel() const { return m_performance; }
    QLabel* verbalLabel() const { return m_verbal; }
    QLabel* scaleLabel() const { return m_scaleLabel; }
    QLabel* gradeLabel() const { return m_grade; }
    QLabel* scaleImage() const { return m_image; }
    TBitBtn2* protocolButton() const { return m_protocol; }
    TBitBtn2* closeButton() const { return m_close; }

signals:
    void protocolRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_performance;
    QLabel* m_verbal;
    QLabel* m_scaleLabel;
    QLabel* m_grade;
    QLabel* m_image;
    TBitBtn2* m_protocol;
    TBitBtn2* m_close;
};

} // namespace lw
