#pragma once
// The rating's figures beside the property panel: the score and the tier it falls in, the
// hardest move's success, the lives a person expects to lose, the route's length.

#include <QWidget>

class QLabel;

namespace zorblax::edit {

struct RateResult;

class RatingPanel : public QWidget {
    Q_OBJECT
public:
    explicit RatingPanel(QWidget* parent = nullptr);

    void showRating(const RateResult* rating, const QString& whyNone);  // null: `whyNone` instead of figures

private:
    QLabel* score_;
    QLabel* tier_;
    QLabel* hardest_;
    QLabel* lives_;
    QLabel* route_;
    QLabel* none_;
};

}  // namespace zorblax::edit
