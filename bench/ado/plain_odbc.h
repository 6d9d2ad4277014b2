// SPDX-License-Identifier: MIT
#pragma once
// Plain ODBC calls for the benchmarks' floor: a statement run on its own
// connection, the handles freed when it goes.

#include <sql.h>
#include <sqlext.h>

#include <stdexcept>
#include <string>

namespace bench {

// Accepts SQL_SUCCESS and SQL_SUCCESS_WITH_INFO; any other code throws with `what`, without
// reading the diagnostic records.
inline void CheckOdbc(SQLRETURN rc, const char* what) {
  if (rc != SQL_SUCCESS && rc != SQL_SUCCESS_WITH_INFO) throw std::runtime_error(std::string("plain ODBC: ") + what);
}

class PlainStatement {
 public:
  // Connects with `connection_string` and runs `statement`.
  PlainStatement(const std::string& connection_string, const std::string& statement) {
    // The ODBC 3 version is set on the environment before the connection handle is made from it.
    SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env_);
    SQLSetEnvAttr(env_, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLAllocHandle(SQL_HANDLE_DBC, env_, &dbc_);
    try {
      // Copied because SQLDriverConnect takes a non-const SQLCHAR pointer.
      std::string in = connection_string;
      CheckOdbc(SQLDriverConnect(dbc_, nullptr, reinterpret_cast<SQLCHAR*>(in.data()), SQL_NTS, nullptr, 0, nullptr,
                                 SQL_DRIVER_NOPROMPT),
                "connect");
      // Lets Free disconnect only after a connect succeeded.
      connected_ = true;
      CheckOdbc(SQLAllocHandle(SQL_HANDLE_STMT, dbc_, &stmt_), "statement");
      std::string text = statement;
      CheckOdbc(SQLExecDirect(stmt_, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS), "execute");
    } catch (...) {
      // The destructor does not run for a constructor that throws, so the handles made so far are
      // freed here before rethrowing.
      Free();
      throw;
    }
  }
  // A copy would free the same handles a second time.
  PlainStatement(const PlainStatement&) = delete;
  PlainStatement& operator=(const PlainStatement&) = delete;
  ~PlainStatement() { Free(); }

  SQLHSTMT get() const { return stmt_; }

 private:
  // Frees children before parents: statement, then disconnect, then the connection and environment
  // handles.
  void Free() noexcept {
    if (stmt_ != SQL_NULL_HSTMT) SQLFreeHandle(SQL_HANDLE_STMT, stmt_);
    if (connected_) SQLDisconnect(dbc_);
    SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
    SQLFreeHandle(SQL_HANDLE_ENV, env_);
  }

  SQLHENV env_ = SQL_NULL_HENV;
  SQLHDBC dbc_ = SQL_NULL_HDBC;
  SQLHSTMT stmt_ = SQL_NULL_HSTMT;
  bool connected_ = false;
};

}  // namespace bench
