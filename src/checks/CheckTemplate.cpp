#include "checks/CheckTemplate.h"

#include "checks/MicrLine.h"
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
// 2: the MICR line's element spans the check's clear band, and the template may switch it off.
constexpr int kVersion = 2;
constexpr double kInch = 72;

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

// Version 1 placed its MICR line by the element's left edge with its bottom 3/16 in above the check's
// foot, and shipped it with zeros for the bank's numbers: the element becomes the check's clear band,
// and the shipped line takes the file's numbers.
void placeVersion1MicrLine(report::Report& report) {
    if (!report.detail) {
        return;
    }
    const double width =
        report.page.orientedSize().width() - report.page.margins.left() - report.page.margins.right();
    for (report::Element& e : report.detail->elements) {
        if (!isMicrFont(e.font)) {
            continue;
        }
        const double foot = e.rect.bottom() + kMicrBaselineInches * kInch;
        e.rect = QRectF(0, foot - kMicrClearBandInches * kInch, width, kMicrClearBandInches * kInch);
        if (e.text == QLatin1String("'C' + CheckNo + 'C  A000000000A  0000000000C'")) {
            e.text = kBusinessMicrExpression;
        }
    }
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
    return datasets == o.datasets && designerZoom == o.designerZoom && printMicrLine == o.printMicrLine &&
           report.sameDefinition(o.report);
}

QByteArray templateToStream(const CheckTemplate& tmpl) {
    QJsonArray datasets;
    for (const Dataset& d : tmpl.datasets) {
        datasets.append(datasetJson(d));
    }
    const QJsonObject root{{"format", kFormat},
                           {"version", kVersion},
                           {"designerZoom", tmpl.designerZoom},
                           {"printMicrLine", tmpl.printMicrLine},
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
    tmpl.printMicrLine = root.value("printMicrLine").toBool(true);
    for (const QJsonValue& d : root.value("datasets").toArray()) {
        tmpl.datasets.push_back(datasetFrom(d));
    }
    try {
        tmpl.report = report::reportFromJson(QJsonDocument(root.value("report").toObject()).toJson());
    } catch (const report::ReportError&) {
        throw notATemplate();
    }
    if (root.value("version").toInt() < 2) {
        placeVersion1MicrLine(tmpl.report);
    }
    return tmpl;
}

} // namespace tv::checks
