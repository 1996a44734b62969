# Precompiled Qt headers. Almost every source includes Qt, and parsing Qt's headers
# costs far more than compiling our own code; with these each library, and each kind of
# test, parses them once. Only headers from outside the project belong here, so that
# editing our own headers never rebuilds a precompiled header.
# -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds without them, which shows a source that
# forgot an include the precompiled header happened to provide.

set(LERNWERK_PCH_CORE
  <algorithm> <array> <cmath> <functional> <memory> <optional> <vector>
  <QByteArray> <QByteArrayView> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash>
  <QIODevice> <QList> <QObject> <QPoint> <QPointF> <QRect> <QRectF> <QSize> <QString>
  <QStringList> <QTimer> <QtEndian>
  <QColor> <QFont> <QFontMetricsF> <QImage> <QPainter>)

set(LERNWERK_PCH_WIDGETS
  ${LERNWERK_PCH_CORE}
  <QAction> <QApplication> <QCheckBox> <QDialog> <QDialogButtonBox> <QEvent>
  <QGridLayout> <QGroupBox> <QHBoxLayout> <QKeyEvent> <QLabel> <QLineEdit> <QMenu>
  <QMouseEvent> <QPushButton> <QRadioButton> <QScreen> <QVBoxLayout> <QWidget>)

# Qt Test's module header brings all of QtCore with it; the tests include it nearly
# everywhere.
set(LERNWERK_PCH_TEST <QtTest> <QSignalSpy> <QTemporaryDir>)
