#pragma once

#include "app/data/models/neis_meal.h"
#include "app/data/models/neis_school.h"
#include "app/data/repositories/neis_exception.h"
#include "app/data/repositories/neis_key_store.h"
#include "platform/http/http_client.h"

#include <QCoroTask>
#include <QDate>
#include <QList>
#include <QString>

#include <memory>

namespace quillory {

// The NEIS Open API: school search and school meals. Stateless apart from its HTTP client, so calls may
// overlap. Service errors throw NeisException; transfer failures throw the client's own http::HttpError.
// Without a key nothing is sent: NeisException "no_key".
class NeisRepository {
public:
    // The meals are asked for with the key `keys` holds at the time of each call.
    NeisRepository(std::unique_ptr<http::HttpClient> client, std::shared_ptr<const NeisKeyStore> keys);

    // The client options of the service: the service root (a setting) as base, 10 s to connect, 30 s for
    // the whole request, 15 s of silence at most and replies of up to a megabyte.
    static http::HttpClientOptions clientOptions();

    // The schools whose name matches, in the service's order (the first page: at most 20).
    QCoro::Task<QList<NeisSchool>> searchSchools(QString apiKey, QString schoolName) const;
    // Every meal of a school from `from` to `to` inclusive, in the service's order (at most 100).
    QCoro::Task<QList<NeisMeal>> fetchMeals(QDate from, QString officeCode, QString schoolCode,
                                            QDate to) const;

private:
    std::unique_ptr<http::HttpClient> client_;
    std::shared_ptr<const NeisKeyStore> keys_;
};

}  // namespace quillory
