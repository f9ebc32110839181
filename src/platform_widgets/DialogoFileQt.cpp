#include "platform_widgets/DialogoFileQt.h"

#include "platform/Regionali.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QSplitter>
#include <QTreeView>

namespace {

enum Colonna { kColonnaNome, kColonnaDimensione, kColonnaTipo, kColonnaData };

// Room for a long diary name beside the other three columns, and for the
// places of the side bar ("Computer", the home folder's name).
constexpr int kLarghezza = 920;
constexpr int kAltezza = 520;
constexpr int kLarghezzaLuoghi = 150;

// The file model writes sizes and dates in the system's form, whatever the
// program's language; this shows them in the Italian form instead.
class ColonneItaliane : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& indice, int ruolo) const override {
        const auto* file = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!file || ruolo != Qt::DisplayRole) return QIdentityProxyModel::data(indice, ruolo);
        const QModelIndex origine = mapToSource(indice);
        switch (indice.column()) {
        case kColonnaDimensione:
            if (file->isDir(origine)) break;
            return QLocale(QLocale::Italian, QLocale::Italy)
                .formattedDataSize(file->size(origine), 1, QLocale::DataSizeTraditionalFormat);
        case kColonnaData: {
            const QDateTime quando = file->lastModified(origine);
            return dataBreve(quando.date()) + u' ' + quando.time().toString(u"HH:mm");
        }
        default:
            break;
        }
        return QIdentityProxyModel::data(indice, ruolo);
    }
};

} // namespace

void preparaDialogoFile(QFileDialog& dialogo) {
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setViewMode(QFileDialog::Detail);
    dialogo.setProxyModel(new ColonneItaliane(&dialogo));
    dialogo.resize(kLarghezza, kAltezza);
    if (auto* divisore = dialogo.findChild<QSplitter*>(QStringLiteral("splitter")))
        divisore->setSizes({kLarghezzaLuoghi, kLarghezza - kLarghezzaLuoghi});
    // Size, type and date take what their texts need; the name the rest.
    if (auto* vista = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* intestazione = vista->header();
        intestazione->setStretchLastSection(false);
        intestazione->setSectionResizeMode(kColonnaNome, QHeaderView::Stretch);
        for (int c : {kColonnaDimensione, kColonnaTipo, kColonnaData})
            intestazione->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    }
}
