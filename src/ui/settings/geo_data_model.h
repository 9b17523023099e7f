#pragma once

// The resources page's rows: the four geo data files the core matches rules with (GEOIP, GEOSITE,
// MMDB, ASN), each with its file's size and age in the home folder (read afresh at every redraw; empty
// for a missing file), the address it is downloaded from, and whether the core is downloading it now.
// A Sync has the core download the file again; an address the user submits is stored when it is a web or
// ftp address, else refused with "Invalid url".

#include "models/geox_url.h"
#include "state/provider_node.h"

#include <QAbstractListModel>
#include <QCoroTask>
#include <QSet>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

struct SettingsLinks;

struct GeoItem {
    QString label;
    QString fileName;
    QString GeoXUrl::*address;
};

class GeoDataModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Role { LabelRole = Qt::UserRole + 1, FileLineRole, AddressRole, UpdatingRole, ResetOfferedRole };

    // The four files in the order shown.
    static const QList<GeoItem>& items();

    // Over the installed links.
    explicit GeoDataModel(QObject* parent = nullptr);
    // The links must outlive the model.
    explicit GeoDataModel(const SettingsLinks& links, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Has the core download the row's file; nothing while that row's download runs. A failure shows in a
    // dialog titled "Notice"; the file line is read again either way.
    Q_INVOKABLE void sync(int row);
    // The row's default address.
    Q_INVOKABLE QString defaultAddress(int row) const;
    // The address the URL dialog closed with: stored as typed when it starts with http://, https:// or
    // ftp:// (in lower case); refused with "Invalid url" titled with the row's label otherwise. The
    // current address again changes nothing.
    Q_INVOKABLE void submitAddress(int row, const QString& address);

private:
    QCoro::Task<void> runSync(int row);
    void setUpdating(int row, bool updating);
    QString fileLine(const GeoItem& item) const;

    const SettingsLinks& m_links;
    QSet<int> m_updating;
    Subscription m_patchWatch;
};

} // namespace nelmo
