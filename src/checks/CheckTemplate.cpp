#include "checks/CheckTemplate.h"

#include "platform/report/ReportJson.h"
#include "platform/report/Value.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace tv::checks {

namespace {

const char* const kFormat = "tessavorn-check-template";
constexpr int kVersion = 1;

TemplateError notATemplate() {
    return TemplateError(
        QCoreApplication::translate("tv::checks::CheckTemplate", "The file is not a check template."));
}

QJsonObject datasetJson(const Dataset& d) {
    QJsonArray calculated;
    for (const CalculatedField& f : d.calculated) {
        calculated.append(QJsonObject{{"name", f.name}, {"size", f.size}});
    }
    return {{"name", d.name}, {"sql", d.sql}, {"calculated", calculated}};
}

Dataset datasetFrom(const QJsonValue& v) {
    if (!v.isObject()) {
        throw notATemplate();
    }
    const QJsonObject o = v.toObject();
    Dataset d{o.value("name").toString(), o.value("sql").toString(), {}};
    for (const QJsonValue& f : o.value("calculated").toArray()) {
        d.calculated.push_back(
            {f.toObject().value("name").toString(), f.toObject().value("size").toInt(255)});
    }
    return d;
}

} // namespace

const Dataset* CheckTemplate::data() const {
    const auto it = std::find_if(datasets.begin(), datasets.end(), [](const Dataset& d) {
        return d.name.compare(kDataDataset, Qt::CaseInsensitive) == 0;
    });
    return it == datasets.end() ? nullptr : &*it;
}

Dataset* CheckTemplate::data() {
    return const_cast<Dataset*>(std::as_const(*this).data());
}

bool CheckTemplate::sameDefinition(const CheckTemplate& o) const {
    return datasets == o.datasets && designerZoom == o.designerZoom && report.sameDefinition(o.report);
}

QByteArray templateToStream(const CheckTemplate& tmpl) {
    QJsonArray datasets;
    for (const Dataset& d : tmpl.datasets) {
        datasets.append(datasetJson(d));
    }
    const QJsonObject root{{"format", kFormat},
                           {"version", kVersion},
                           {"designerZoom", tmpl.designerZoom},
                           {"datasets", datasets},
                           {"report", QJsonDocument::fromJson(report::reportToJson(tmpl.report)).object()}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

CheckTemplate templateFromStream(const QByteArray& stream) {
    const QJsonDocument doc = QJsonDocument::fromJson(stream);
    const QJsonObject root = doc.object();
    if (!doc.isObject() || root.value("format").toString() != QLatin1String(kFormat) ||
        root.value("version").toInt() > kVersion) {
        throw notATemplate();
    }
    CheckTemplate tmpl;
    tmpl.designerZoom = root.value("designerZoom").toInt(100);
    for (const QJsonValue& d : root.value("datasets").toArray()) {
        tmpl.datasets.push_back(datasetFrom(d));
    }
    try {
        tmpl.report = report::reportFromJson(QJsonDocument(root.value("report").toObject()).toJson());
    } catch (const report::ReportError&) {
        throw notATemplate();
    }
    return tmpl;
}

} // namespace tv::checks
