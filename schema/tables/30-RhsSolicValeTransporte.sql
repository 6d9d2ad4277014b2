-- SPDX-License-Identifier: MIT
-- Employees' transport-voucher requests.
CREATE TABLE RhsSolicValeTransporte (
  CodRegSolicValeTransporte integer NOT NULL PRIMARY KEY,
  CodFuncionario integer,
  CodTipoValeTransporte integer,
  LinhaUtilizada varchar(100),
  QuantDiaria smallint,
  DataSolicitacao date
);
CREATE INDEX RhsSolicValeTransporte_CodFuncionario ON RhsSolicValeTransporte (CodFuncionario);
CREATE INDEX RhsSolicValeTransporte_CodTipoValeTransporte ON RhsSolicValeTransporte (CodTipoValeTransporte);
