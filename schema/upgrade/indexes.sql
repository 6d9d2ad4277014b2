-- SPDX-License-Identifier: MIT
-- The indexes of tables/ for a database made by an earlier schema, on
-- PostgreSQL or SQLite (an index it has already is kept), then fresh
-- statistics for the planner:
--   psql -X -v ON_ERROR_STOP=1 -d hr -f schema/upgrade/indexes.sql
--   sqlite3 -bail hr.sqlite < schema/upgrade/indexes.sql
-- tests/quorvel/site_test.cpp checks that it holds every index of tables/.
CREATE INDEX IF NOT EXISTS FlpCCCabecalho_CodFuncionario ON FlpCCCabecalho (CodFuncionario);
CREATE INDEX IF NOT EXISTS FlpCCItens_CodContracheque ON FlpCCItens (CodContracheque);
CREATE INDEX IF NOT EXISTS RhsAnotacao_CodFuncionario ON RhsAnotacao (CodFuncionario);
CREATE INDEX IF NOT EXISTS RhsCargoCandidato_CodCandidato ON RhsCargoCandidato (CodCandidato);
CREATE INDEX IF NOT EXISTS RhsCargoCandidato_CodCargo ON RhsCargoCandidato (CodCargo);
CREATE INDEX IF NOT EXISTS RhsConhecCandidato_CodCandidato ON RhsConhecCandidato (CodCandidato);
CREATE INDEX IF NOT EXISTS RhsConhecCandidato_CodConhec ON RhsConhecCandidato (CodConhec);
CREATE INDEX IF NOT EXISTS RhsContrSindical_CodFuncionario ON RhsContrSindical (CodFuncionario);
CREATE INDEX IF NOT EXISTS RhsContratoFuncionario_CodFuncionario ON RhsContratoFuncionario (CodFuncionario);
CREATE INDEX IF NOT EXISTS RhsCursos_CodIndividual ON RhsCursos (CodIndividual);
CREATE INDEX IF NOT EXISTS RhsDadosCandidato_CodIndividual ON RhsDadosCandidato (CodIndividual);
CREATE INDEX IF NOT EXISTS RhsDadosFuncionario_CodCA ON RhsDadosFuncionario (CodCA);
CREATE INDEX IF NOT EXISTS RhsDadosFuncionario_CodCargo ON RhsDadosFuncionario (CodCargo);
CREATE INDEX IF NOT EXISTS RhsDadosFuncionario_CodFilial ON RhsDadosFuncionario (CodFilial);
CREATE INDEX IF NOT EXISTS RhsDadosFuncionario_CodIndividual ON RhsDadosFuncionario (CodIndividual);
CREATE INDEX IF NOT EXISTS RhsDadosPessoais_CodCidade ON RhsDadosPessoais (CodCidade);
CREATE INDEX IF NOT EXISTS RhsDadosPessoais_Nome ON RhsDadosPessoais (Nome);
CREATE INDEX IF NOT EXISTS RhsDadosPessoais_NrCPF ON RhsDadosPessoais (NrCPF);
CREATE INDEX IF NOT EXISTS RhsDependente_CodFuncionario ON RhsDependente (CodFuncionario);
CREATE INDEX IF NOT EXISTS RhsEncaminhamento_CodCandidato ON RhsEncaminhamento (CodCandidato);
CREATE INDEX IF NOT EXISTS RhsEncaminhamento_CodVaga ON RhsEncaminhamento (CodVaga);
CREATE INDEX IF NOT EXISTS RhsEscolaridadeCandidato_CodCandidato ON RhsEscolaridadeCandidato (CodCandidato);
CREATE INDEX IF NOT EXISTS RhsExameAgendado_CodFuncionario ON RhsExameAgendado (CodFuncionario);
CREATE INDEX IF NOT EXISTS RhsExameFuncionario_CodFuncionario ON RhsExameFuncionario (CodFuncionario);
CREATE INDEX IF NOT EXISTS RhsExameMedico_CodFuncionario ON RhsExameMedico (CodFuncionario);
CREATE INDEX IF NOT EXISTS RhsExperCandidato_CodCandidato ON RhsExperCandidato (CodCandidato);
CREATE INDEX IF NOT EXISTS RhsExperCandidato_CodCargo ON RhsExperCandidato (CodCargo);
CREATE INDEX IF NOT EXISTS RhsFaixaAquisFerias_Teto ON RhsFaixaAquisFerias (Teto);
CREATE INDEX IF NOT EXISTS RhsFaltaFuncionario_CodFuncionario ON RhsFaltaFuncionario (CodFuncionario);
CREATE INDEX IF NOT EXISTS RhsFerias_CodFuncionario ON RhsFerias (CodFuncionario);
CREATE INDEX IF NOT EXISTS RhsRemuneracao_CodFuncionario ON RhsRemuneracao (CodFuncionario);
CREATE INDEX IF NOT EXISTS RhsSolicValeTransporte_CodFuncionario ON RhsSolicValeTransporte (CodFuncionario);
CREATE INDEX IF NOT EXISTS RhsSolicValeTransporte_CodTipoValeTransporte ON RhsSolicValeTransporte (CodTipoValeTransporte);
CREATE INDEX IF NOT EXISTS RhsTurnoCandidato_CodCandidato ON RhsTurnoCandidato (CodCandidato);
CREATE INDEX IF NOT EXISTS RhsValeRefeicao_CodFuncionario ON RhsValeRefeicao (CodFuncionario);
ANALYZE;
