        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        SCF
        scf
LBL2 Scf
        DEFW LBL2
        DEFW LBL,VAL,OFS
        END
