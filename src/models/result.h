#pragma once

// The outcome of an operation that reports failure as a value: data on success, a message on error.

#include "common/type_name.h"

namespace nelmo {

template <class T>
struct Result {
    std::optional<T> data;
    ResultType type = ResultType::success;
    QString message;

    static Result success(T value) { return {std::move(value), ResultType::success, QString()}; }
    static Result error(QString text) { return {std::nullopt, ResultType::error, std::move(text)}; }

    bool isSuccess() const { return type == ResultType::success; }

    static QString typeName() { return QStringLiteral("Result<") + nelmo::typeName<T>() + u'>'; }
    void writeText(QString& out) const { recordWriteText(out, *this, typeName()); }

    bool operator==(const Result&) const = default;
    static constexpr auto describe() {
        return record<Result>("Result", field("data", &Result::data), field("type", &Result::type),
                              field("message", &Result::message));
    }
};

} // namespace nelmo
